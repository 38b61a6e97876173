#pragma once

#include <functional>
#include <memory>

#include "platform/runtime/Random.h"
#include "platform/runtime/Settings.h"

// A simulated load: after its delay of game time one draw says whether an ad came. Game time,
// so loads run headless and under the bot as in a window.
class FillTimer {
public:
    FillTimer(AdFill fill, RandomEngine& random) : fill_(fill), random_(random) {}
    ~FillTimer() { Cancel(); }
    FillTimer(const FillTimer&) = delete;
    FillTimer& operator=(const FillTimer&) = delete;

    // A new load; one still under way is dropped and never answers.
    void Start(std::function<void(bool filled)> answer);
    void Cancel() { pending_.reset(); }
    bool loading() const { return pending_ != nullptr; }

private:
    AdFill fill_;
    RandomEngine& random_;
    std::shared_ptr<std::function<void(bool)>> pending_;
};
