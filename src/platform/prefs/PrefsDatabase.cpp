#include "platform/prefs/PrefsDatabase.h"

#include "platform/runtime/Log.h"

#include <unistd.h>

#include <algorithm>
#include <system_error>

namespace {

// Compared verbatim with the stored schema text, which SQLite keeps as it was written.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, "
    "type TEXT NOT NULL CHECK (type IN ('int', 'string')), value NOT NULL)";

struct QueryResult {
    int rc = SQLITE_OK;
    std::string text;
};

// The first column of the first row, or "" when there is no row.
QueryResult FirstText(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    QueryResult result;
    result.rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    SqliteStatement statement(raw);
    if (result.rc != SQLITE_OK) return result;
    result.rc = sqlite3_step(statement.get());
    if (result.rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement.get(), 0);
        result.text = text != nullptr ? reinterpret_cast<const char*>(text) : "";
        result.rc = SQLITE_OK;
    } else if (result.rc == SQLITE_DONE) {
        result.rc = SQLITE_OK;
    }
    return result;
}

PrefsDatabase::Result Failure(int rc, sqlite3* db) {
    int primary = rc & 0xff;
    bool damaged = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    return {nullptr, damaged ? PrefsOpenStatus::Damaged : PrefsOpenStatus::Unavailable,
            db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
}

PrefsDatabase::Result Damaged(std::string reason) {
    return {nullptr, PrefsOpenStatus::Damaged, std::move(reason)};
}

// Checks integrity and schema, creating the table in an empty database.
PrefsDatabase::Result Validate(SqliteDb db) {
    QueryResult integrity = FirstText(db.get(), "PRAGMA integrity_check");
    if (integrity.rc != SQLITE_OK) return Failure(integrity.rc, db.get());
    if (integrity.text != "ok") {
        // The report spans lines; the log takes one.
        std::replace(integrity.text.begin(), integrity.text.end(), '\n', ' ');
        return Damaged("integrity check failed: " + integrity.text);
    }

    QueryResult objects = FirstText(db.get(), "SELECT count(*) FROM sqlite_master");
    if (objects.rc != SQLITE_OK) return Failure(objects.rc, db.get());
    if (objects.text == "0") {
        int rc = sqlite3_exec(db.get(), kCreateTable, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return Failure(rc, db.get());
        return {std::move(db), PrefsOpenStatus::Ok, ""};
    }
    // The table and the index of its primary key, nothing else.
    QueryResult schema =
        FirstText(db.get(), "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
    if (schema.rc != SQLITE_OK) return Failure(schema.rc, db.get());
    if (objects.text != "2" || schema.text != kCreateTable) return Damaged("unexpected schema");
    return {std::move(db), PrefsOpenStatus::Ok, ""};
}

PrefsDatabase::Result Open(const char* name) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(name, &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    SqliteDb db(raw);
    if (rc != SQLITE_OK) return Failure(rc, db.get());
    sqlite3_extended_result_codes(db.get(), 1);
    if (sqlite3_db_readonly(db.get(), "main") == 1) {
        return {nullptr, PrefsOpenStatus::Unavailable, "the file is read-only"};
    }
    return Validate(std::move(db));
}

}  // namespace

PrefsDatabase::Result PrefsDatabase::OpenFile(const std::filesystem::path& file, PrefsJournal journal) {
    Result result = Open(file.c_str());
    std::error_code error;
    // A file that exists but cannot be read is as lost to the player as a damaged one.
    if (result.status == PrefsOpenStatus::Unavailable && std::filesystem::is_regular_file(file, error) &&
        access(file.c_str(), R_OK) != 0) {
        result.status = PrefsOpenStatus::Damaged;
    }
    if (result.status != PrefsOpenStatus::Ok) return result;
    // Each write is its own transaction; FULL makes it durable in the log before the call returns.
    bool wal = journal == PrefsJournal::WriteAheadLog;
    QueryResult mode = FirstText(result.db.get(), wal ? "PRAGMA journal_mode = WAL" : "PRAGMA journal_mode = DELETE");
    if (!wal) {
        if (mode.rc != SQLITE_OK || mode.text != "delete") {
            return Failure(mode.rc != SQLITE_OK ? mode.rc : SQLITE_CANTOPEN, result.db.get());
        }
    } else if (mode.rc != SQLITE_OK || mode.text != "wal") {
        Log::Warning("prefs", "{}: no write-ahead log ({}); using the rollback journal", file.string(),
                     mode.rc != SQLITE_OK ? sqlite3_errmsg(result.db.get()) : mode.text);
    }
    if (sqlite3_exec(result.db.get(), "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return Failure(sqlite3_errcode(result.db.get()), result.db.get());
    }
    return result;
}

PrefsDatabase::Result PrefsDatabase::OpenInMemory() {
    return Open(":memory:");
}
