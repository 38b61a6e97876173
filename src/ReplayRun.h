#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

// Plays a replay file back, headless as fast as it goes or in a window as it happened, with a store
// of its own saved values: nothing of the player's data dir is read or written. The exit code: 0
// when the round went as recorded, 1 when the racers' positions or its end differ, 2 for a file
// that is no replay this game can play.
// faultAtScore: the tests' forced fault, as the recorded run had it.
int PlayReplay(const std::filesystem::path& file, bool headless, const std::optional<std::string>& lang,
               std::optional<int> faultAtScore, std::chrono::steady_clock::time_point started);
