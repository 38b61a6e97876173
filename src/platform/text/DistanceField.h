#pragma once

#include <cstdint>
#include <vector>

// A signed distance field grown by `spread` pixels on every side of a coverage bitmap: 128 on
// the outline, rising to 255 at `spread` pixels inside and falling to 0 as far outside.
struct DistanceField {
    std::vector<uint8_t> pixels;
    int width = 0;
    int height = 0;

    static DistanceField FromCoverage(const uint8_t* coverage, int width, int height, int pitch, int spread);
};
