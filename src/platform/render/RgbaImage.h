#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Pixels in memory, four bytes each, row 0 at the top.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    // PNG or JPEG bytes; nothing (and one log line) when they do not decode.
    static std::optional<RgbaImage> Decode(std::span<const std::uint8_t> encoded);
    std::array<std::uint8_t, 4> At(int x, int y) const;
    // The picture as PNG bytes.
    std::vector<std::uint8_t> EncodePng() const;
    // Creates the folder when missing; false (and one log line) when the file cannot be written.
    bool SavePng(const std::string& path) const;
};
