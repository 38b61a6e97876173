#pragma once

#include "platform/prefs/PrefsValue.h"
#include "platform/prefs/SqliteHandle.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

using PrefsRows = std::map<std::string, PrefsValue, std::less<>>;
// The write-ahead log on a disk; the rollback journal where the save's files are copied out one at
// a time (a browser's storage), since the log's three files would not be copied together.
enum class PrefsJournal { WriteAheadLog, Rollback };

// Ok: the file serves as the save and can be written. ReadOnly: its rows can be read, not written.
// Damaged: the file exists but cannot serve as a save. Unavailable: it cannot be used for now
// (locked, unreadable, a missing folder, no file handles left); it stays as it is.
enum class PrefsOpenStatus { Ok, ReadOnly, Damaged, Unavailable };

// Opens the preference database, makes sure it holds a prefs table that tools can read with the
// sqlite3 shell (making one in an empty file) and reads every row.
class PrefsDatabase {
public:
    struct Result {
        // Set when the status is Ok.
        SqliteDb db;
        PrefsOpenStatus status = PrefsOpenStatus::Unavailable;
        std::string reason;
        PrefsRows rows;
    };

    // lockWait: how long a lock held by another process is waited out before giving up.
    static Result OpenFile(const std::filesystem::path& file, std::chrono::milliseconds lockWait,
                           PrefsJournal journal = PrefsJournal::WriteAheadLog);
};
