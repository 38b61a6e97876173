#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "platform/runtime/Math.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/Mix.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/ValueTween.h"

// The tweens game code starts, on the TweenManager service of the current runtime. Without that
// service they log a warning and hand back a dead handle. Durations are seconds of game time; a
// tween reads its start value at its first step, after its delay. Tweens of a transform target
// its object and die with it. The default ease is OutQuad (Linear for shakes and sequences).
class Tweens {
public:
    // float, int (rounded at every step), Vec3, Color or Quat (the shortest way).
    template <typename T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
        auto curve = [end](const T& start, float progress) {
            return progress == 1.0f ? end : Mix(start, end, progress);
        };
        return Add(std::make_shared<ValueTween<T>>(Length(duration), std::move(getter), std::move(setter), curve));
    }

    static Tween Move(Transform& transform, Vec3 end, float duration);
    static Tween LocalMove(Transform& transform, Vec3 end, float duration);
    static Tween Scale(Transform& transform, Vec3 end, float duration);
    static Tween Scale(Transform& transform, float end, float duration);
    // The shortest way to `end`.
    static Tween LocalRotate(Transform& transform, Quat end, float duration);
    static Tween LocalRotate(Transform& transform, Vec3 endEulerDegrees, float duration);
    // Turns by the whole angle about the object's own axes: 360 degrees is one full turn.
    static Tween LocalRotateBy(Transform& transform, Vec3 eulerDegrees, float duration);
    // Shakes the scale around its start and ends on it exactly; randomness in degrees.
    static Tween ShakeScale(Transform& transform, float duration, Vec3 strength, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeScale(Transform& transform, float duration, float strength, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);

    static Sequence NewSequence();
    // Kills (or completes) every tween of `target`; returns how many.
    static int Kill(const Object* target, bool complete = false);

private:
    static Tween Add(const std::shared_ptr<TweenCore>& tween);
    static TweenCore::Ticks Length(float seconds);
    static Tween OnTransform(Transform& transform, Tween tween);
};
