#pragma once

#include <filesystem>
#include <optional>

// Where the window was and how large, kept in a small file so that the next launch opens it
// there: `{"x": 40, "y": 60, "width": 540, "height": 960, "fullscreen": false}`.
struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool fullscreen = false;

    // Nothing when there is no file; nothing and one log line when it is damaged or unlikely.
    static std::optional<WindowPlacement> Load(const std::filesystem::path& file);
    // Written whole or not at all; one log line when it cannot be.
    bool Save(const std::filesystem::path& file) const;
};
