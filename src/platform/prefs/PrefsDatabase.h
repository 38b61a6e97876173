#pragma once

#include "platform/prefs/SqliteHandle.h"

#include <filesystem>
#include <string>

enum class PrefsOpenStatus { Ok, Damaged, Unavailable };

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
    static Result OpenFile(const std::filesystem::path& file);
    static Result OpenInMemory();
};
