/*
 * Gives the tween tests a runtime, a registered tween manager and helpers that step fixed frames.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

constexpr float kFrame = 1.0f / 60.0f;

// A runtime with the tween manager registered the way the app does it.
class TweenFixture : public ::testing::Test {
protected:
    TweenFixture() {
        runtime.AddSystem(&manager);
        runtime.services().Set<TweenManager>(&manager);
    }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) runtime.Frame(kFrame);
    }
    Tween FloatTo(float& value, float end, float duration) {
        // The tween reads and writes `value` by reference, so the variable must outlive it. Linear
        // easing lets tests work out values from frame counts.
        return Tweens::To<float>([&value] { return value; }, [&value](float next) { value = next; }, end, duration)
            .SetEase(Ease::Linear);
    }

    Runtime runtime;
    TweenManager manager;
};
