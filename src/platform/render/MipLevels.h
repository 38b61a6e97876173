#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The next smaller mip level of a picture, each texel the bilinear sample at its centre, as the
// GPU's own mipmap generation takes it. Made on the CPU because a software GL driver compiles a
// shader program for its first mipmap generation, a long wait at start-up.
struct MipLevel {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

MipLevel HalfLevel(std::span<const std::uint8_t> pixels, int width, int height, int channels);
