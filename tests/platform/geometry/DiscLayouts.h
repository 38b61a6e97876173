#pragma once

#include "platform/geometry/HoledDisc.h"

#include <string>
#include <vector>

struct DiscLayout {
    std::string name;
    HoledDisc disc;
};

// Hole layouts like the platforms', plus the awkward ones: holes side by side on one line (the
// bridging ray runs through the next hole's corner), holes stacked one above the other, and a
// hole whose ray passes just over a small hole and meets that hole's bridge.
inline std::vector<DiscLayout> DiscLayouts() {
    auto make = [](std::vector<DiscHole> holes, int holeSegments) {
        HoledDisc disc;
        disc.holes = std::move(holes);
        disc.holeSegments = holeSegments;
        return disc;
    };
    return {
        {"two opposite", make({{-1.8f, 0.3f, 0.7f}, {1.7f, -0.4f, 0.7f}}, 16)},
        {"over a small hole's bridge", make({{2.7f, -0.3f, 0.25f}, {1.5f, -0.02f, 0.6f}}, 16)},
        {"three spread", make({{0.0f, 2.0f, 0.7f}, {-1.8f, -1.1f, 0.7f}, {1.8f, -1.0f, 0.65f}}, 16)},
        {"three in a row on one line", make({{-2.0f, 0.0f, 0.7f}, {0.0f, 0.0f, 0.7f}, {2.0f, 0.0f, 0.7f}}, 16)},
        {"three stacked", make({{0.0f, -2.0f, 0.7f}, {0.0f, 0.0f, 0.7f}, {0.0f, 2.0f, 0.7f}}, 12)},
        {"four in a square", make({{-1.4f, -1.4f, 0.7f}, {1.4f, -1.4f, 0.7f}, {1.4f, 1.4f, 0.7f}, {-1.4f, 1.4f, 0.7f}}, 20)},
        {"five with a centre one", make({{0.0f, 0.0f, 0.6f}, {2.0f, 0.0f, 0.6f}, {-2.0f, 0.0f, 0.6f}, {0.0f, 2.0f, 0.6f},
                                         {0.0f, -2.0f, 0.6f}}, 16)},
        {"five crowded on one side", make({{1.0f, 0.0f, 0.7f}, {2.4f, 0.4f, 0.5f}, {1.6f, 1.7f, 0.6f}, {1.5f, -1.6f, 0.6f},
                                           {2.6f, -0.9f, 0.3f}}, 24)},
    };
}
