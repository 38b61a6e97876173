#include "platform/app/HeadlessLoop.h"

#include "platform/runtime/Runtime.h"

bool RunHeadless(Runtime& runtime, const std::function<bool()>& done, double maxGameSeconds) {
    constexpr float kFrame = 1.0f / 60.0f;
    while (!done()) {
        if (Time::timeAsDouble() > maxGameSeconds) return false;
        runtime.Frame(kFrame);
    }
    return true;
}
