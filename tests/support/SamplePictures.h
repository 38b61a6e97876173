#pragma once

#include <cstdint>
#include <string>

// Pictures made in code for the HTTP tests, the fuzz seeds and the local promotion service.
class SamplePictures {
public:
    // A promoted game's icon: a ball rolling over striped platforms on a warm gradient.
    static std::string PromotionIconPng(int side = 256);
    // The first half of a PNG: its header is whole, its pixels are cut off.
    static std::string TruncatedPng();
    // A well-formed PNG header claiming width x height, with a few bytes of pixels.
    static std::string PngClaiming(std::uint32_t width, std::uint32_t height);
    // A 16 x 16 PNG whose compressed pixels unpack to 64 MiB.
    static std::string PngBomb();
    static std::string Svg();
};
