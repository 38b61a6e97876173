#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/runtime/Time.h"

void TweenManager::TweenStep(float deltaSeconds) {
    TweenCore::Ticks delta = SecondsToTicks(deltaSeconds);
    // By index: callbacks may add tweens (they wait for the next step) or kill any. Nothing leaves
    // the list before the step ends, so each tween outlives its turn.
    std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore& tween = *tweens_[i];
        if (tween.killed() || tween.inSequence()) continue;
        if (tween.targetLost()) {
            tween.Kill();
            continue;
        }
        tween.Advance(delta);
        if (tween.finished()) tween.Kill();
    }
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& tween) { return tween->killed(); });
}

Tween TweenManager::Add(const std::shared_ptr<TweenCore>& tween) {
    tweens_.push_back(tween);
    return Tween(tween);
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (target == nullptr) return 0;
    int killed = 0;
    // Tweens that completion callbacks start are new and keep running.
    std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenCore> tween = tweens_[i];
        if (tween->killed() || !tween->HasTarget(target)) continue;
        if (complete) {
            tween->Complete();
        } else {
            tween->Kill();
        }
        ++killed;
    }
    return killed;
}
