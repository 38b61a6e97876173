#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/runtime/Math.h"

// The value between a and b at progress t (t may pass 1 for incremental loops).
inline float Mix(float a, float b, float t) { return Lerp(a, b, t); }
inline Vec3 Mix(Vec3 a, Vec3 b, float t) { return Lerp(a, b, t); }
inline Color Mix(Color a, Color b, float t) { return Lerp(a, b, t); }
// Counters show whole numbers at every step, and reach b exactly however large: a float would
// round a purse past 16 million coins.
inline int Mix(int a, int b, float t) {
    double step = (static_cast<double>(b) - static_cast<double>(a)) * static_cast<double>(t);
    return static_cast<int>(std::clamp(std::llround(a + step), static_cast<long long>(std::numeric_limits<int>::min()),
                                       static_cast<long long>(std::numeric_limits<int>::max())));
}
// The shortest way round.
inline Quat Mix(Quat a, Quat b, float t) { return Slerp(a, b, t); }
