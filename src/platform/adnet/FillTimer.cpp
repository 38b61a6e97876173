/*
 * Answers each simulated load from a coroutine on a shared host object, which a weak pointer lets
 * outlive the timer.
 */
#include "platform/adnet/FillTimer.h"

#include "platform/runtime/Runtime.h"

namespace {

// The hidden host of the loads' waits; it survives scene loads, one per runtime.
class AdClock : public Component {
public:
    static AdClock& Current() {
        if (!instance) {
            GameObject* host = GameObject::Create("AdClock");
            DontDestroyOnLoad(host);
            instance = host->AddComponent<AdClock>();
        }
        return *instance;
    }

private:
    static inline Ref<AdClock> instance;
};

// Taken by value, so the coroutine owns the action through the wait.
Routine After(float seconds, std::function<void()> action) {
    co_await WaitForSeconds{seconds};
    action();
}

}  // namespace

void FillTimer::Start(std::function<void(bool filled)> answer) {
    pending_ = std::make_shared<std::function<void(bool)>>(std::move(answer));
    std::weak_ptr<std::function<void(bool)>> load = pending_;
    AdClock::Current().StartCoroutine(After(fill_.loadSeconds, [this, load] {
        // Locked before this is touched, since the timer may be destroyed by now.
        std::shared_ptr<std::function<void(bool)>> live = load.lock();
        // Dropped, or this timer is gone.
        if (!live || live != pending_) return;
        // Cleared before the answer runs, so the answer can call Start again.
        pending_.reset();
        // A rate of 1 or more uses up no random draw.
        bool filled = fill_.fillRate >= 1.0f || random_.Range(0.0f, 1.0f) < fill_.fillRate;
        (*live)(filled);
    }));
}
