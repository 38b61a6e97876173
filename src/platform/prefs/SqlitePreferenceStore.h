#pragma once

#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/PrefsDatabase.h"
#include "platform/prefs/PrefsWriter.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

// How writes reach lasting storage: the journal, and a call after each write that returned (the
// browser copies its file system out to the page's storage there).
struct PrefsDurability {
    PrefsJournal journal = PrefsJournal::WriteAheadLog;
    std::function<void()> afterWrite;
};

// The preference store on a SQLite file. Every row is read once at start and kept in memory; every
// write is its own durable transaction, so a crash or a killed process never loses a write that
// returned. When the file stops taking writes (another process's lock, a full disk, no file handles
// left) the run goes on in memory and each later write tries to save everything not yet saved.
class SqlitePreferenceStore : public PreferenceStore {
public:
    static constexpr std::chrono::milliseconds kLockWait{1000};

    // The store in folder/prefs.sqlite3. A file that cannot serve as a save is moved aside and a fresh
    // one started; one that cannot be used (unreadable, read-only, locked, a folder that cannot be
    // written) stays as it is and the store lives in memory for this run, with the file's rows when
    // they could be read.
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& folder, PrefsDurability durability = {},
                                                 std::chrono::milliseconds lockWait = kLockWait);
    // Tries once more to save what is not saved yet.
    ~SqlitePreferenceStore() override;

    int GetInt(std::string_view key, int defaultValue) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) override;
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    bool HasKey(std::string_view key) override;

private:
    struct Entry {
        // Nothing: deleted, and the file still to be told.
        std::optional<PrefsValue> value;
        bool unsaved = false;
        // The file's row that no read could use, with the key it is moved to before the key is written.
        std::optional<std::pair<std::string, PrefsValue>> aside;
        bool reported = false;
    };

    SqlitePreferenceStore(std::filesystem::path file, std::unique_ptr<PrefsWriter> writer, PrefsRows rows,
                          std::chrono::milliseconds lockWait, std::function<void()> afterWrite);
    const PrefsValue* Find(std::string_view key, std::string_view wantedType);
    void Put(std::string_view key, std::optional<PrefsValue> value);
    std::string AsideKey(std::string_view key) const;
    bool WriteUnsaved(std::chrono::milliseconds lockWait);
    void Save();

    std::filesystem::path file_;
    // Null when nothing of this run can be saved.
    std::unique_ptr<PrefsWriter> writer_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::chrono::milliseconds lockWait_;
    std::function<void()> afterWrite_;
    bool failing_ = false;
};
