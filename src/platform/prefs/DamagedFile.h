#pragma once

#include <filesystem>
#include <optional>

// Keeps a file that can no longer be used next to where it was, so support can still look at it.
class DamagedFile {
public:
    // Renames file (and its -wal and -shm companions) to "<name>.damaged-<UTC time>", never over an
    // existing file. Returns the new path, or nothing when the rename failed.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file);
};
