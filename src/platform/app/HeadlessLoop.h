#pragma once

#include <chrono>
#include <functional>

class Runtime;

// Runs frames of 1/60 s of game time as fast as the machine allows until `done` says so or
// `maxGameSeconds` have passed; returns false on the time limit. `started` times the debug lines
// of the first frames.
bool RunHeadless(Runtime& runtime, const std::function<bool()>& done, double maxGameSeconds,
                 std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now());
