#pragma once

#include <string>

// The calling thread's stack as text, one "\n    at <frame>" per frame, for error lines.
class StackTrace {
public:
    // Leaves out the innermost `skip` frames besides Capture's own.
    static std::string Capture(int skip);
};
