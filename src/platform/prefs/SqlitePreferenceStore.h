#pragma once

#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/SqliteHandle.h"

#include <array>
#include <filesystem>
#include <memory>

// The preference store on a SQLite file: every write is its own durable transaction, so a crash or
// a killed process never loses a write that returned.
class SqlitePreferenceStore : public PreferenceStore {
public:
    // The store in folder/prefs.sqlite3. A damaged file is moved aside and a fresh one started; when
    // the folder cannot be written the store lives in memory for this run.
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& folder);

    int GetInt(std::string_view key, int defaultValue) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) override;
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    bool HasKey(std::string_view key) override;

private:
    enum Query { kSelect, kUpsert, kDelete, kQueryCount };

    // Null when the statements cannot be prepared on db.
    static std::unique_ptr<SqlitePreferenceStore> Create(SqliteDb db);
    explicit SqlitePreferenceStore(SqliteDb db);

    template <typename ReadRow>
    void Lookup(std::string_view key, ReadRow readRow);
    template <typename BindValue>
    void Write(Query query, std::string_view key, BindValue bindValue);
    void Track(int rc, const char* action, std::string_view key);

    SqliteDb db_;
    std::array<SqliteStatement, kQueryCount> statements_;
    bool failing_ = false;
};
