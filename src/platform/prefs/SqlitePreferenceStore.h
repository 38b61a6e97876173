#pragma once

#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/SqliteHandle.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/prefs/PrefsDatabase.h"

// How writes reach lasting storage: the journal, and a call after each write that returned (the
// browser copies its file system out to the page's storage there).
struct PrefsDurability {
    PrefsJournal journal = PrefsJournal::WriteAheadLog;
    std::function<void()> afterWrite;
};

// The preference store on a SQLite file: every write is its own durable transaction, so a crash or
// a killed process never loses a write that returned.
class SqlitePreferenceStore : public PreferenceStore {
public:
    // The store in folder/prefs.sqlite3. A damaged file is moved aside and a fresh one started; when
    // the folder cannot be written the store lives in memory for this run.
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& folder, PrefsDurability durability = {});

    int GetInt(std::string_view key, int defaultValue) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) override;
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    bool HasKey(std::string_view key) override;

private:
    enum Query { kSelect, kUpsert, kDelete, kQueryCount };

    // Null when the statements cannot be prepared on db.
    static std::unique_ptr<SqlitePreferenceStore> Create(SqliteDb db, std::function<void()> afterWrite = {});
    SqlitePreferenceStore(SqliteDb db, std::function<void()> afterWrite);

    template <typename ReadRow>
    void Lookup(std::string_view key, ReadRow readRow);
    template <typename BindValue>
    void Write(Query query, std::string_view key, BindValue bindValue);
    void Track(int rc, const char* action, std::string_view key);

    SqliteDb db_;
    std::array<SqliteStatement, kQueryCount> statements_;
    std::function<void()> afterWrite_;
    bool failing_ = false;
};
