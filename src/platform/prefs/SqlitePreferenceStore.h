#pragma once

#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/PrefsDatabase.h"
#include "platform/prefs/PrefsReader.h"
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

// The preference store on a SQLite file. A key's row is read from the file the first time the key
// is asked for and kept in memory; nothing else of the file is loaded. Every write is its own
// durable transaction, so a crash or a killed process never loses a write that returned. When the
// file stops taking writes (another process's lock, a full disk, no file handles left) the run goes
// on in memory and each later write tries to save everything not yet saved.
class SqlitePreferenceStore : public PreferenceStore {
public:
    static constexpr std::chrono::milliseconds kLockWait{1000};

    // The store in folder/prefs.sqlite3. Another tool's table has its readable rows carried into
    // one of the store's own; a file from which no row can be read is moved aside and a fresh one
    // started; one that cannot be used (unreadable, read-only, locked, a folder that cannot be
    // written) stays as it is and the store lives in memory for this run, with the file's rows when
    // they can be read.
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
        // The file's row until this run writes the key; nothing when absent or deleted.
        std::optional<PrefsValue> value;
        // The file holds a value too long to load.
        bool tooLong = false;
        bool unsaved = false;
        // The file's row, which no read could use, is moved aside before the key is written.
        bool moveAside = false;
        bool reported = false;
    };

    SqlitePreferenceStore(std::filesystem::path file, PrefsDatabase::Result opened, PrefsDurability durability,
                          std::chrono::milliseconds lockWait);
    Entry& Load(std::string_view key);
    const PrefsValue* Find(std::string_view key, std::string_view wantedType);
    void Put(std::string_view key, std::optional<PrefsValue> value);
    bool WriteUnsaved(std::chrono::milliseconds lockWait);
    bool TrySave(std::chrono::milliseconds lockWait);
    bool UseConnection(PrefsDatabase::Result opened);
    void TakeWritesAgain();
    void ReplaceDamagedFile(const std::string& reason);
    void Save();

    std::filesystem::path file_;
    // Declared in the order they are made: the statements go before the connection, the connection
    // before the name it was opened by.
    SqliteFileName name_;
    SqliteDb db_;
    // Null when the file's rows cannot be read.
    std::unique_ptr<PrefsReader> reader_;
    // Null when nothing of this run can be saved.
    std::unique_ptr<PrefsWriter> writer_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::chrono::milliseconds lockWait_;
    PrefsDurability durability_;
    // The file could only be read at start, for now: each write tries to open it to write again.
    bool writableLater_ = false;
    bool failing_ = false;
    bool readFailureReported_ = false;
};
