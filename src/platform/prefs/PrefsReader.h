#pragma once

#include "platform/prefs/PrefsValue.h"
#include "platform/prefs/SqliteHandle.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// Reads the rows of the prefs table one key at a time, measuring a value before it is loaded: the
// store loads only the keys it is asked for, however many rows or however long a value another
// tool left in the file.
class PrefsReader {
public:
    // Longer than any setting or counter: a value past it is left in the file, not loaded.
    static constexpr std::size_t kMaxValueBytes = 64 * 1024;

    enum class Found { Absent, Row, TooLong, Failed };
    struct Read {
        Found found = Found::Absent;
        // Row: the type and value as the file holds them.
        PrefsValue row;
        // TooLong: the value's size; Failed: SQLite's reason, and whether it found the file damaged.
        std::size_t bytes = 0;
        std::string error;
        bool damaged = false;
    };

    // Null when the statements cannot be prepared on db, which stays the caller's.
    static std::unique_ptr<PrefsReader> Create(sqlite3* db);

    Read Get(std::string_view key);

private:
    explicit PrefsReader(sqlite3* db) : db_(db) {}
    Read Failed();

    sqlite3* db_;
    SqliteStatement find_;
    SqliteStatement read_;
};
