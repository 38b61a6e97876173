#pragma once

#include "platform/runtime/Math.h"

#include <vector>

struct DiscHole {
    float x = 0.0f;
    float z = 0.0f;
    float radius = 0.7f;
};

// A platform: a round slab with round holes through it and a low rim on its outer edge.
// In its own frame the top surface is y = 0, the slab reaches down to y = -thickness and
// the rim up to y = rimHeight over the outer rimWidth of the radius.
struct HoledDisc {
    float radius = 3.6f;
    float thickness = 0.25f;
    float rimHeight = 0.2f;
    float rimWidth = 0.12f;
    std::vector<DiscHole> holes;
    int holeSegments = 16;
    int rimSegments = 64;

    // Holes keep clear of each other and of the rim, and circles have enough sides.
    bool IsValid() const;
    // Exact circles, not the polygons: on the slab's top surface (rim included), not in a hole.
    bool ContainsPoint(Vec2 xz) const;
};
