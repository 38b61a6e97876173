#pragma once

#include <cstdint>

#include "platform/runtime/Random.h"

// The course length is the Game scene's first draw, so a seed can be picked for a length. From the
// sixth round on, courses run from 15 to 24 platforms. The first such seed from `from` on.
inline std::uint32_t SeedForLateCourseOf(int platforms, std::uint32_t from = 1) {
    for (std::uint32_t seed = from;; ++seed) {
        RandomEngine engine(seed);
        if (engine.Range(15, 25) == platforms) return seed;
    }
}
