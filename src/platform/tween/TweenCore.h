#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <utility>

#include "platform/runtime/Object.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Ease.h"

enum class LoopType {
    Restart,
    // Every second loop plays backwards.
    Yoyo,
    // Every loop continues from where the previous one ended.
    Incremental,
};

// What every tween shares: timing in ticks (delay, loops), ease, callbacks and target. Owned by
// the TweenManager, and by the sequence that drives it; game code holds a Tween handle.
class TweenCore {
public:
    using Ticks = std::int64_t;
    static constexpr Ticks kEndless = std::numeric_limits<Ticks>::max();

    explicit TweenCore(Ticks duration) : duration_(duration) {}
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    void SetEase(Ease ease) { ease_ = ease; }
    void SetLoops(int count, LoopType type);
    void SetDelay(Ticks delay);
    void SetOnUpdate(std::function<void()> callback) { onUpdate_ = std::move(callback); }
    void SetOnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }
    void SetTarget(const Object* target);

    // Top-level tweens only: moves on by one step of game time.
    void Advance(Ticks delta);
    // Places the tween `time` ticks after its creation (delay included) and applies its value.
    // The start value is read the first time the delay is over; OnComplete runs once the end is
    // reached, after the end value was applied.
    void MoveTo(Ticks time);
    // Back to before its start, so an enclosing sequence can play it again.
    virtual void Rewind();
    // Jumps to the end (an endless tween to the end of its current loop), runs OnComplete and dies.
    void Complete();
    virtual void Kill() { killed_ = true; }

    // Delay plus all loops; kEndless for endless loops.
    Ticks Span() const;
    int loops() const { return loops_; }
    bool killed() const { return killed_; }
    bool finished() const { return finished_; }
    bool started() const { return started_; }
    bool playing() const { return !killed_ && started_ && !finished_; }
    bool targetLost() const { return hasTarget_ && !target_; }
    bool HasTarget(const Object* target) const { return hasTarget_ && target_.get() == target; }
    // Once a sequence drives this tween, the manager leaves it alone.
    bool inSequence() const { return inSequence_; }
    void JoinSequence() { inSequence_ = true; }

protected:
    // Reads the start value.
    virtual void Begin() {}
    // Applies the value of loop `loop` at eased progress `eased` within that loop.
    virtual void Render(int loop, float eased) = 0;
    LoopType loopType() const { return loopType_; }

    Ticks duration_ = 0;

private:
    void RenderAt(Ticks position);
    int CurrentLoop() const;
    // A copy runs, so a callback may replace or drop the tween's callbacks while it runs. Inline:
    // most tweens have none, and every step asks.
    static void Notify(const std::function<void()>& callback) {
        if (!callback) return;
        std::function<void()> running = callback;
        running();
    }

    Ticks delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
    Ref<const Object> target_;
    bool hasTarget_ = false;

    Ticks elapsed_ = 0;
    Ticks position_ = std::numeric_limits<Ticks>::min();
    bool started_ = false;
    bool finished_ = false;
    bool killed_ = false;
    bool completing_ = false;
    bool inSequence_ = false;
};
