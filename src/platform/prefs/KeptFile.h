#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

// Keeps a save the game no longer uses as it is next to where it was, so support can still look at
// it: "<name>.<label>-<UTC time>", never over an existing file, with its -wal and -shm companions.
class KeptFile {
public:
    // Renames file there. Returns the new path, or nothing when the rename failed.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string_view label);
    // Copies file there and makes the copy durable. Returns its path, or nothing when the copy failed.
    static std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& file, std::string_view label);
};
