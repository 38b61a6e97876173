/*
 * Checks HalfLevel, which makes the next smaller mip level, against pixel values worked out by
 * hand. A table of one-channel pictures covers rounding, odd sides and sides of one texel, and an
 * RGBA picture covers the channels.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/MipLevels.h"

namespace {

struct Case {
    const char* name;
    int width;
    int height;
    std::vector<std::uint8_t> pixels;
    int smallerWidth;
    int smallerHeight;
    std::vector<std::uint8_t> smaller;
};

// One channel, so each case reads as the picture it is.
TEST(MipLevels, EachTexelIsTheSampleAtItsCentre) {
    const Case cases[] = {
        {"two by two averages", 4, 2, {0, 10, 100, 200, 20, 30, 50, 51}, 2, 1, {15, 100}},
        {"halves round up", 2, 2, {0, 1, 0, 1}, 1, 1, {1}},
        {"odd side takes the middle", 3, 1, {10, 90, 250}, 1, 1, {90}},
        {"a single row stays one high", 4, 1, {0, 100, 200, 200}, 2, 1, {50, 200}},
        {"one texel stays one texel", 1, 1, {77}, 1, 1, {77}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MipLevel level = HalfLevel(c.pixels, c.width, c.height, 1);
        EXPECT_EQ(level.width, c.smallerWidth);
        EXPECT_EQ(level.height, c.smallerHeight);
        EXPECT_EQ(level.pixels, c.smaller);
    }
}

TEST(MipLevels, ChannelsAreFilteredApart) {
    // Two opaque red and two transparent green texels: red, green and alpha average 510 / 4 =
    // 127.5, which rounds to 128. Colour is not weighted by alpha, or red would stay 255.
    std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 0, 255, 0, 0, 255, 0, 255, 0, 0};
    MipLevel level = HalfLevel(rgba, 2, 2, 4);
    EXPECT_EQ(level.pixels, (std::vector<std::uint8_t>{128, 128, 0, 128}));
}

}  // namespace
