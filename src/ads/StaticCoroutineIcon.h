#pragma once

#include <functional>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"

// A host on which code without an object of its own can run a timed routine.
class StaticCoroutineIcon : public Component {
public:
    // The host made last.
    static inline Ref<StaticCoroutineIcon> instance;

    void Awake() override { instance = this; }
    // Runs routine on the host, then onComplete (which may be empty); nothing without a host.
    static void DoCoroutine(Routine routine, std::function<void()> onComplete);

private:
    static Routine Perform(Routine routine, std::function<void()> onComplete);
};
