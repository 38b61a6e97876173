#pragma once

#include "platform/prefs/SqliteHandle.h"

#include <filesystem>
#include <string>

enum class PrefsOpenStatus { Ok, Damaged, Unavailable };
// The write-ahead log on a disk; the rollback journal where the save's files are copied out one at
// a time (a browser's storage), since the log's three files would not be copied together.
enum class PrefsJournal { WriteAheadLog, Rollback };

// Opens the preference database and makes sure it holds exactly the prefs table, so that a save
// stays readable with the sqlite3 shell.
class PrefsDatabase {
public:
    struct Result {
        SqliteDb db;
        PrefsOpenStatus status = PrefsOpenStatus::Unavailable;
        std::string reason;
    };

    // Damaged: the file exists but is no usable prefs database. Unavailable: it cannot be opened
    // or created for writing (locked, read-only, missing folder).
    static Result OpenFile(const std::filesystem::path& file, PrefsJournal journal = PrefsJournal::WriteAheadLog);
    static Result OpenInMemory();
};
