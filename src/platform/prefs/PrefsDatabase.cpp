#include "platform/prefs/PrefsDatabase.h"

#include "platform/prefs/PrefsSchema.h"
#include "platform/prefs/PrefsSql.h"
#include "platform/prefs/SqliteQuery.h"
#include "platform/runtime/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>
#include <thread>

namespace {

using Result = PrefsDatabase::Result;

Result Failure(int rc, sqlite3* db) {
    int primary = rc & 0xff;
    bool damaged = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    return {nullptr, damaged ? PrefsOpenStatus::Damaged : PrefsOpenStatus::Unavailable,
            db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc), {}};
}

Result Damaged(std::string reason) { return {nullptr, PrefsOpenStatus::Damaged, std::move(reason), {}}; }

// Changing the journal takes the whole file, and SQLite does not wait for that lock as it waits
// for others: while another game on the save is writing, the change is tried again until the
// lock wait is over.
int SetJournalMode(sqlite3* db, bool wal, std::chrono::milliseconds lockWait, std::string& mode) {
    auto giveUp = std::chrono::steady_clock::now() + lockWait;
    for (;;) {
        int rc = ForEachRow(db, wal ? "PRAGMA journal_mode = WAL" : "PRAGMA journal_mode = DELETE",
                            [&](sqlite3_stmt* row) { mode = ColumnText(row, 0); });
        if ((rc & 0xff) != SQLITE_BUSY || std::chrono::steady_clock::now() >= giveUp) return rc;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Each write is its own transaction; FULL makes it durable in the log before the call returns.
// The journal and the syncing of the file are chosen here and nowhere else.
int UseDurableJournal(sqlite3* db, const std::filesystem::path& file, PrefsJournal journal,
                      std::chrono::milliseconds lockWait) {
    bool wal = journal == PrefsJournal::WriteAheadLog;
    std::string mode;
    int rc = SetJournalMode(db, wal, lockWait, mode);
    if (!wal && (rc != SQLITE_OK || mode != "delete")) return rc != SQLITE_OK ? rc : SQLITE_CANTOPEN;
    if (wal && (rc != SQLITE_OK || mode != "wal")) {
        Log::Warning("prefs", "{}: no write-ahead log ({}); using the rollback journal", file.string(),
                     rc != SQLITE_OK ? sqlite3_errmsg(db) : mode);
    }
    return sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
}

int CheckIntegrity(sqlite3* db, std::string& report) {
    return ForEachRow(db, "PRAGMA integrity_check", [&](sqlite3_stmt* row) {
        // The report spans rows and lines; the log takes one.
        report += (report.empty() ? "" : " ") + ColumnText(row, 0);
        std::replace(report.begin(), report.end(), '\n', ' ');
    });
}

// Checks the file inside one transaction, making the table in an empty file, so that two games
// starting together never both make it.
Result Validate(SqliteDb db, bool writable) {
    std::string integrity;
    int rc = CheckIntegrity(db.get(), integrity);
    if (rc != SQLITE_OK) return Failure(rc, db.get());
    if (integrity != "ok") return Damaged("integrity check failed: " + integrity);
    rc = sqlite3_exec(db.get(), writable ? "BEGIN IMMEDIATE" : "BEGIN", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Failure(rc, db.get());
    PrefsSchema::Check check = PrefsSchema::Inspect(db.get(), writable);
    if (check.verdict == PrefsSchema::Verdict::Empty && writable) {
        rc = sqlite3_exec(db.get(), prefs_sql::kCreateTable, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) check = {PrefsSchema::Verdict::Failed, sqlite3_errmsg(db.get()), rc};
    }
    if (check.verdict == PrefsSchema::Verdict::Unusable || check.verdict == PrefsSchema::Verdict::Failed) {
        sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        if (check.verdict == PrefsSchema::Verdict::Unusable) return Damaged(check.reason);
        return Failure(check.rc, db.get());
    }
    rc = sqlite3_exec(db.get(), "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        return Failure(rc, db.get());
    }
    return {std::move(db), writable ? PrefsOpenStatus::Ok : PrefsOpenStatus::ReadOnly,
            writable ? "" : "the file is read-only", {}};
}

PrefsValue ValueOf(sqlite3_stmt* row) {
    PrefsValue value{ColumnText(row, 1), std::int64_t{0}};
    switch (sqlite3_column_type(row, 2)) {
        case SQLITE_INTEGER: value.value = static_cast<std::int64_t>(sqlite3_column_int64(row, 2)); break;
        case SQLITE_FLOAT: value.value = sqlite3_column_double(row, 2); break;
        case SQLITE_BLOB: {
            const char* bytes = static_cast<const char*>(sqlite3_column_blob(row, 2));
            value.value = PrefsValue::Blob{std::string(bytes != nullptr ? bytes : "",
                                                       static_cast<size_t>(sqlite3_column_bytes(row, 2)))};
            break;
        }
        default: value.value = ColumnText(row, 2); break;
    }
    return value;
}

int ReadRows(sqlite3* db, PrefsRows& rows) {
    return ForEachRow(db, prefs_sql::kSelectAll, [&](sqlite3_stmt* row) { rows[ColumnText(row, 0)] = ValueOf(row); });
}

SqliteDb Connect(const std::string& name, int flags, std::chrono::milliseconds lockWait, int& rc) {
    sqlite3* raw = nullptr;
    rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    SqliteDb db(raw);
    if (db) {
        sqlite3_extended_result_codes(db.get(), 1);
        sqlite3_busy_timeout(db.get(), static_cast<int>(lockWait.count()));
    }
    return db;
}

Result Open(const std::filesystem::path& file, const std::string& name, int flags, std::chrono::milliseconds lockWait,
            PrefsJournal journal) {
    int rc = SQLITE_OK;
    SqliteDb db = Connect(name, flags, lockWait, rc);
    if (rc != SQLITE_OK) return Failure(rc, db.get());
    bool writable = sqlite3_db_readonly(db.get(), "main") == 0;
    Result result = Validate(std::move(db), writable);
    if (result.status == PrefsOpenStatus::Ok) rc = UseDurableJournal(result.db.get(), file, journal, lockWait);
    if (rc == SQLITE_OK && result.db) rc = ReadRows(result.db.get(), result.rows);
    if (rc != SQLITE_OK) return Failure(rc, result.db.get());
    // A read-only file is only read: no connection is kept to write through.
    if (result.status == PrefsOpenStatus::ReadOnly) result.db.reset();
    return result;
}

// The file as it stands on disk, without the log files a reader would have to create.
std::string ImmutableUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    std::error_code error;
    for (char c : std::filesystem::absolute(file, error).string()) {
        if (c == '%' || c == '?' || c == '#') {
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

}  // namespace

Result PrefsDatabase::OpenFile(const std::filesystem::path& file, std::chrono::milliseconds lockWait,
                               PrefsJournal journal) {
    Result result = Open(file, file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, lockWait, journal);
    std::error_code error;
    if (result.status != PrefsOpenStatus::Unavailable || !std::filesystem::is_regular_file(file, error)) return result;
    // A file this process may read but not write still holds the player's progress; where not even
    // a reader's log files can be made beside it, it is read as it stands.
    Result readOnly = Open(file, file.string(), SQLITE_OPEN_READONLY, lockWait, journal);
    if (readOnly.status == PrefsOpenStatus::Unavailable) {
        readOnly = Open(file, ImmutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, lockWait, journal);
    }
    if (readOnly.status == PrefsOpenStatus::Unavailable) return result;
    if (readOnly.status == PrefsOpenStatus::ReadOnly) readOnly.reason = result.reason;
    return readOnly;
}
