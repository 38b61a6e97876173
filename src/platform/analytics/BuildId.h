#pragma once

#include <string>

// The GNU build id of the running program in hex, which names the exact build a crash report came
// from; "" when the program has none.
std::string ProgramBuildId();
