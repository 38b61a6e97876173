#pragma once

#include <filesystem>
#include <optional>

// Where the player's files live: the store, the events file, crash reports.
class DataDir {
public:
    // The override (--data-dir), else $XDG_DATA_HOME/droprace, else ~/.local/share/droprace. The
    // folder is created; when that fails it is logged and the path still returned, so each service
    // falls back on its own.
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& override);
};
