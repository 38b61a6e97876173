#pragma once

#include <functional>

class Runtime;

// Runs frames of 1/60 s of game time as fast as the machine allows until `done` says so or
// `maxGameSeconds` have passed; returns false on the time limit.
bool RunHeadless(Runtime& runtime, const std::function<bool()>& done, double maxGameSeconds);
