#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

struct ReplayRunOptions {
    std::filesystem::path file;
    bool headless = false;
    std::optional<std::string> lang;
    // The tests' forced fault, as the recorded run had it.
    std::optional<int> faultAtScore;
    // A picture of the window that many game seconds into the replay, then the window closes.
    std::optional<std::string> screenshot;
    double screenshotAt = 0.0;
    std::chrono::steady_clock::time_point started;
};

// Plays a replay file back, headless as fast as it goes or in a window as it happened, with a store
// of its own saved values: nothing of the player's data dir is read or written. The exit code: 0
// when the round went as recorded, 1 when the racers' positions or its end differ (or the window
// failed), 2 for a file that is no replay this game can play.
int PlayReplay(const ReplayRunOptions& options);
