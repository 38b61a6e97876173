/*
 * Draws the app icon at 64 pixels and probes single pixels for the cut corner, the ball and the
 * platform.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/AppIcon.h"

namespace {

TEST(AppIconTest, ASquareIconWithRoundedCornersAndTheBallInIt) {
    RgbaImage icon = DrawAppIcon(64);
    ASSERT_EQ(icon.width, 64);
    ASSERT_EQ(icon.height, 64);
    EXPECT_EQ(icon.At(0, 0)[3], 0) << "the corners are cut round";
    EXPECT_EQ(icon.At(32, 32)[3], 255);
    auto ball = icon.At(25, 27);
    // The darkest channel must pass 200, which rules out a bright but coloured pixel.
    EXPECT_GT(std::min({ball[0], ball[1], ball[2]}), 200) << "the white ball";
    auto platform = icon.At(12, 42);
    EXPECT_GT(platform[0], platform[2] + 80) << "the red platform under it";
}

}  // namespace
