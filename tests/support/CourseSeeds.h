#pragma once

#include <cstdint>

#include "platform/runtime/Random.h"

// The course length is the Game scene's first draw, so a seed can be picked for a length. From the
// sixth round on, courses run from 15 to 24 platforms.
inline std::uint32_t SeedForLateCourseOf(int platforms) {
    for (std::uint32_t seed = 1;; ++seed) {
        RandomEngine engine(seed);
        if (engine.Range(15, 25) == platforms) return seed;
    }
}
