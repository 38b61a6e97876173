#include "platform/app/HeadlessLoop.h"

#include "platform/app/StartTimeline.h"
#include "platform/runtime/Runtime.h"

bool RunHeadless(Runtime& runtime, const std::function<bool()>& done, double maxGameSeconds,
                 std::chrono::steady_clock::time_point started) {
    constexpr float kFrame = 1.0f / 60.0f;
    StartTimeline timeline(started);
    while (!done()) {
        if (Time::timeAsDouble() > maxGameSeconds) return false;
        runtime.Frame(kFrame);
        timeline.FrameShown(runtime.scenes());
    }
    return true;
}
