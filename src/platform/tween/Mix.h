#pragma once

#include <cmath>

#include "platform/runtime/Math.h"

// The value between a and b at progress t (t may pass 1 for incremental loops).
inline float Mix(float a, float b, float t) { return Lerp(a, b, t); }
inline Vec3 Mix(Vec3 a, Vec3 b, float t) { return Lerp(a, b, t); }
inline Color Mix(Color a, Color b, float t) { return Lerp(a, b, t); }
// Counters show whole numbers at every step.
inline int Mix(int a, int b, float t) {
    return static_cast<int>(std::lround(Lerp(static_cast<float>(a), static_cast<float>(b), t)));
}
// The shortest way round.
inline Quat Mix(Quat a, Quat b, float t) { return Slerp(a, b, t); }
