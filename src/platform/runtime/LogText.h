#pragma once

#include <string>
#include <string_view>

// Text as a log line may hold it: whatever an option, a save or a server sent can neither start a
// line of its own nor steer the terminal. Control characters (C0, DEL, C1), the Unicode line and
// paragraph separators and each byte of invalid UTF-8 are written as \n, \t, \r, \xNN or \uNNNN;
// everything else is kept, a backslash too, so that text a caller escaped itself reads as it did.
std::string LogText(std::string_view text);
