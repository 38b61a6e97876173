#pragma once

#include <functional>
#include <memory>

#include "platform/runtime/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenCore.h"

// A cheap handle on a live tween. Once the tween is over (completed, killed, or its target
// destroyed) the handle does nothing and reads as inactive.
class Tween {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenCore>& core) : core_(core) {}

    Tween& SetEase(Ease ease);
    // count -1 loops for ever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // Runs at every step that moves the tween, after its value was applied.
    Tween& OnUpdate(std::function<void()> callback);
    // Runs once when the tween reaches its end, after the end value was applied.
    Tween& OnComplete(std::function<void()> callback);
    // The tween dies silently when `target` is destroyed.
    Tween& SetTarget(const Object* target);

    // Without `complete` the value stays where it is and OnComplete does not run.
    void Kill(bool complete = false);
    void Complete();
    bool IsActive() const;
    // Active and past its delay.
    bool IsPlaying() const;

private:
    friend class Sequence;
    std::shared_ptr<TweenCore> Live() const;

    std::weak_ptr<TweenCore> core_;
};
