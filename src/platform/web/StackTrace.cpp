#include "platform/runtime/StackTrace.h"

#include <emscripten.h>

#include <sstream>

// The browser's own trace of the JavaScript and WebAssembly frames; its first lines are the
// frames that take it.
std::string StackTrace::Capture(int skip) {
    int flags = EM_LOG_C_STACK | EM_LOG_JS_STACK;
    int size = emscripten_get_callstack(flags, nullptr, 0);
    std::string raw(static_cast<size_t>(size > 0 ? size : 0), '\0');
    if (size > 0) emscripten_get_callstack(flags, raw.data(), size);
    std::istringstream lines(raw.c_str());
    std::string line;
    std::string trace;
    int frame = 0;
    while (std::getline(lines, line)) {
        if (line.empty() || frame++ < 2 + skip) continue;
        trace += "\n    at " + line.substr(line.find_first_not_of(' '));
    }
    return trace;
}
