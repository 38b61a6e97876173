#include "platform/prefs/SqlitePreferenceStore.h"

#include "platform/prefs/DamagedFile.h"
#include "platform/prefs/PrefsDatabase.h"
#include "platform/runtime/Log.h"

#include <climits>
#include <system_error>

namespace {

constexpr const char* kTag = "prefs";

constexpr const char* kSql[] = {
    "SELECT type, value FROM prefs WHERE key = ?1",
    ("INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
     "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"),
    "DELETE FROM prefs WHERE key = ?1",
};

// Resets the statement when the call ends, so no read stays open and holds back the checkpoint.
class StatementScope {
public:
    explicit StatementScope(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementScope() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementScope(const StatementScope&) = delete;
    StatementScope& operator=(const StatementScope&) = delete;

private:
    sqlite3_stmt* statement_;
};

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text != nullptr ? std::string_view(text, sqlite3_column_bytes(statement, column)) : "";
}

}  // namespace

std::unique_ptr<PreferenceStore> SqlitePreferenceStore::Open(const std::filesystem::path& folder, PrefsDurability durability) {
    std::filesystem::path file = folder / "prefs.sqlite3";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    PrefsDatabase::Result opened = PrefsDatabase::OpenFile(file, durability.journal);
    if (opened.status == PrefsOpenStatus::Damaged) {
        std::optional<std::filesystem::path> kept = DamagedFile::MoveAside(file);
        if (kept) {
            Log::Warning(kTag, "{} is damaged ({}); moved it to {} and starting with defaults",
                         file.string(), opened.reason, kept->string());
            opened = PrefsDatabase::OpenFile(file, durability.journal);
        }
    }
    std::unique_ptr<SqlitePreferenceStore> store;
    if (opened.status == PrefsOpenStatus::Ok) store = Create(std::move(opened.db), std::move(durability.afterWrite));
    if (store) return store;
    Log::Error(kTag, "cannot use {} ({}); preferences last only for this run", file.string(), opened.reason);
    return Create(PrefsDatabase::OpenInMemory().db);
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Create(SqliteDb db, std::function<void()> afterWrite) {
    if (!db) return nullptr;
    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(std::move(db), std::move(afterWrite)));
    for (int query = 0; query < kQueryCount; ++query) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v3(store->db_.get(), kSql[query], -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) !=
            SQLITE_OK) {
            return nullptr;
        }
        store->statements_[query].reset(raw);
    }
    return store;
}

SqlitePreferenceStore::SqlitePreferenceStore(SqliteDb db, std::function<void()> afterWrite)
    : db_(std::move(db)), afterWrite_(std::move(afterWrite)) {}

int SqlitePreferenceStore::GetInt(std::string_view key, int defaultValue) {
    int result = defaultValue;
    Lookup(key, [&](sqlite3_stmt* row) {
        if (ColumnText(row, 0) != "int" || sqlite3_column_type(row, 1) != SQLITE_INTEGER) return;
        sqlite3_int64 value = sqlite3_column_int64(row, 1);
        if (value >= INT_MIN && value <= INT_MAX) result = static_cast<int>(value);
    });
    return result;
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
    std::string result(defaultValue);
    Lookup(key, [&](sqlite3_stmt* row) {
        if (ColumnText(row, 0) == "string") result = ColumnText(row, 1);
    });
    return result;
}

bool SqlitePreferenceStore::HasKey(std::string_view key) {
    bool found = false;
    Lookup(key, [&](sqlite3_stmt*) { found = true; });
    return found;
}

void SqlitePreferenceStore::SetInt(std::string_view key, int value) {
    Write(kUpsert, key, [&](sqlite3_stmt* statement) {
        BindText(statement, 2, "int");
        sqlite3_bind_int(statement, 3, value);
    });
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    Write(kUpsert, key, [&](sqlite3_stmt* statement) {
        BindText(statement, 2, "string");
        BindText(statement, 3, value);
    });
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    Write(kDelete, key, [](sqlite3_stmt*) {});
}

template <typename ReadRow>
void SqlitePreferenceStore::Lookup(std::string_view key, ReadRow readRow) {
    sqlite3_stmt* statement = statements_[kSelect].get();
    StatementScope scope(statement);
    BindText(statement, 1, key);
    int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) readRow(statement);
    Track(rc, "read", key);
}

template <typename BindValue>
void SqlitePreferenceStore::Write(Query query, std::string_view key, BindValue bindValue) {
    sqlite3_stmt* statement = statements_[query].get();
    StatementScope scope(statement);
    BindText(statement, 1, key);
    bindValue(statement);
    int rc = sqlite3_step(statement);
    Track(rc, "write", key);
    if (rc == SQLITE_DONE && afterWrite_) afterWrite_();
}

// One line when the store starts failing, not one per call while the fault lasts.
void SqlitePreferenceStore::Track(int rc, const char* action, std::string_view key) {
    bool ok = rc == SQLITE_ROW || rc == SQLITE_DONE;
    if (!ok && !failing_) {
        Log::Error(kTag, "cannot {} \"{}\": {}; further failures are not logged until one succeeds", action,
                   key, sqlite3_errmsg(db_.get()));
    }
    failing_ = !ok;
}
