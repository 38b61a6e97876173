#pragma once

#include "platform/prefs/PrefsValue.h"
#include "platform/prefs/SqliteHandle.h"

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>

// Writes rows of the prefs table in transactions on a connection that stays open for the run.
class PrefsWriter {
public:
    // Null when the statements cannot be prepared on db.
    static std::unique_ptr<PrefsWriter> Create(SqliteDb db);

    // Starts a write transaction, waiting up to lockWait for another process's lock.
    bool Begin(std::chrono::milliseconds lockWait);
    bool Put(std::string_view key, const PrefsValue& value);
    bool Remove(std::string_view key);
    // Moves a row to another key, keeping its type and value as they are.
    bool Rename(std::string_view key, std::string_view newKey);
    // Commits, or rolls back what the transaction did when it cannot.
    bool Commit();
    void Rollback();
    // The last failure's SQLite message, for the log.
    std::string Error() const;

private:
    enum Query { kPut, kRemove, kRename, kQueryCount };

    explicit PrefsWriter(SqliteDb db) : db_(std::move(db)) {}
    bool Run(Query query, std::string_view first, std::string_view second, const PrefsValue* value);
    bool Exec(const char* sql);

    SqliteDb db_;
    std::array<SqliteStatement, kQueryCount> statements_;
    std::string lastError_;
};
