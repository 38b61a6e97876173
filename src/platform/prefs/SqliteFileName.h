#pragma once

#include <filesystem>
#include <string>

// The name SQLite opens a file by. SQLite refuses a name longer than its path limit (512 bytes on
// Unix); a file in a deeper folder is opened through a handle on its folder, as
// /proc/self/fd/<handle>/<name>, held while this object lives, with a VFS that takes that short
// name as it stands instead of spelling the long folder out again.
class SqliteFileName {
public:
    SqliteFileName() = default;
    explicit SqliteFileName(const std::filesystem::path& file);
    ~SqliteFileName();
    SqliteFileName(SqliteFileName&& other) noexcept;
    SqliteFileName& operator=(SqliteFileName&& other) noexcept;
    SqliteFileName(const SqliteFileName&) = delete;
    SqliteFileName& operator=(const SqliteFileName&) = delete;

    const std::string& name() const { return name_; }
    // The VFS to open name with; null for SQLite's default.
    const char* vfs() const;

private:
    std::string name_;
    int folder_ = -1;
};
