#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/runtime/Object.h"
#include "platform/runtime/RuntimeSystem.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenCore.h"

// Owns every live tween and moves them on in the tween step of the frame. Registered with the
// runtime as a system, and as a service so game code reaches it through Tweens.
class TweenManager : public RuntimeSystem {
public:
    void TweenStep(float deltaSeconds) override;

    // Takes over a new tween; it first moves in the next tween step.
    Tween Add(const std::shared_ptr<TweenCore>& tween);
    // Kills (or completes) every live tween of `target`; returns how many.
    int Kill(const Object* target, bool complete);
    // Tweens held, including those inside sequences; finished ones are let go at each step.
    std::size_t Count() const { return tweens_.size(); }

private:
    std::vector<std::shared_ptr<TweenCore>> tweens_;
};
