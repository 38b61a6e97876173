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
    // Null when the statements cannot be prepared on db, which stays the caller's.
    static std::unique_ptr<PrefsWriter> Create(sqlite3* db);

    // Starts a write transaction, waiting up to lockWait for another process's lock.
    bool Begin(std::chrono::milliseconds lockWait);
    bool Put(std::string_view key, const PrefsValue& value);
    bool Remove(std::string_view key);
    // Moves the row of key, type and value as they are, to "<key>.unreadable" or, when that is
    // taken, the first free "<key>.unreadable-<n>".
    bool MoveAside(std::string_view key);
    // Commits, or rolls back what the transaction did when it cannot.
    bool Commit();
    void Rollback();
    // The last failure met no room for the file: a full disk or the process's file size limit.
    bool OutOfSpace() const;
    // The last failure found the file damaged.
    bool FoundDamage() const;
    // Folds the log into the file and empties it, giving its room back.
    void EmptyLog();
    // The last failure's reason, for the log.
    std::string Error() const;

private:
    enum Query { kPut, kRemove, kRename, kKeyTaken, kQueryCount };

    explicit PrefsWriter(sqlite3* db) : db_(db) {}
    int Step(Query query, std::string_view first, std::string_view second, const PrefsValue* value);
    bool Run(Query query, std::string_view first, std::string_view second, const PrefsValue* value);
    bool Exec(const char* sql);
    void Failed(int rc);

    sqlite3* db_;
    std::array<SqliteStatement, kQueryCount> statements_;
    int lastRc_ = SQLITE_OK;
    int lastSystemError_ = 0;
    std::string lastError_;
};
