#pragma once

#include "platform/render/Window.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class AppContext;
class FrameFeed;

struct WindowRun {
    WindowOptions window;
    // Saves the frame drawn once game time reaches `screenshotAt` seconds, then ends the run.
    std::optional<std::string> screenshotPath;
    double screenshotAt = 0.0;
    // Off for runs nobody plays, such as a screenshot: game time then runs on out of focus too.
    bool holdOutOfFocus = true;
    // Where the window's size and place are kept between launches; none to keep nothing.
    std::optional<std::filesystem::path> placementFile;
    // When the process started, for the debug line that times the first frame shown.
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    // A recording to play instead of the player's input and the clock; the keys then steer the playback.
    FrameFeed* feed = nullptr;
};

// NoTextFaces: the window opened, but no text face did, so the game cannot show its screens.
enum class WindowRunEnd { Quit, NoWindow, NoTextFaces, ScreenshotSaved, ScreenshotFailed };

// Runs the game in a window in real time until `done` says so or the window is closed. Losing
// focus holds the game and its sounds until focus returns.
WindowRunEnd RunWindowed(AppContext& app, const WindowRun& run, const std::function<bool()>& done);
