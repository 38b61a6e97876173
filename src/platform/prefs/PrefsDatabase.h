#pragma once

#include "platform/prefs/SqliteFileName.h"
#include "platform/prefs/SqliteHandle.h"

#include <chrono>
#include <filesystem>
#include <string>

// The write-ahead log on a disk; the rollback journal where the save's files are copied out one at
// a time (a browser's storage), since the log's three files would not be copied together.
enum class PrefsJournal { WriteAheadLog, Rollback };

// Ok: the file serves as the save and can be written. ReadOnly: its rows can be read, not written.
// Damaged: the file exists but no row of it can be read as a save's. Unavailable: it cannot be
// used for now (locked, unreadable, a missing folder, no file handles left); it stays as it is.
enum class PrefsOpenStatus { Ok, ReadOnly, Damaged, Unavailable };

// Opens the preference database and makes sure it holds a prefs table that tools can read with the
// sqlite3 shell: making one in an empty file, carrying the readable rows of another tool's table
// into one.
class PrefsDatabase {
public:
    struct Result {
        // The name db was opened by, kept as long as db.
        SqliteFileName name;
        // Set when the status is Ok or ReadOnly.
        SqliteDb db;
        PrefsOpenStatus status = PrefsOpenStatus::Unavailable;
        std::string reason;
        // ReadOnly only for now: the file could not be opened to write (a full disk, a lock), though
        // nothing in it refuses writes, so a later try may succeed.
        bool writableLater = false;
    };

    // lockWait: how long a lock held by another process is waited out before giving up.
    static Result OpenFile(const std::filesystem::path& file, std::chrono::milliseconds lockWait,
                           PrefsJournal journal = PrefsJournal::WriteAheadLog);
};
