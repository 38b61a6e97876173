/*
 * Shakes an object's scale for half a second, records the widest offset on each axis, and checks
 * that the scale ends exactly where it began, with and without fading.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TweenFixture.h"

namespace {

using ShakeTest = TweenFixture;

TEST_F(ShakeTest, ScaleShakesWithinItsStrengthAndEndsOnTheOriginalScale) {
    struct Case {
        Vec3 strength;
        bool fadeOut;
    };
    for (const Case& c : {Case{{0.5f, 0.5f, 0.5f}, true}, {{0.5f, 0.5f, 0.5f}, false}, {{0.0f, 0.3f, 0.0f}, true}}) {
        SCOPED_TRACE(testing::Message() << c.strength.y << " " << c.fadeOut);
        GameObject* button = GameObject::Create("button");
        Vec3 original{1.0f, 2.0f, 1.0f};
        button->transform().SetLocalScale(original);
        int completions = 0;
        Tweens::ShakeScale(button->transform(), 0.5f, c.strength, 10, 90.0f, c.fadeOut).OnComplete([&] {
            ++completions;
        });
        Vec3 widest{};
        // Stops one frame short of the 30 that half a second takes, so that the last frame can be
        // checked on its own.
        for (int frame = 0; frame < 29; ++frame) {
            runtime.Frame(kFrame);
            Vec3 offset = button->transform().localScale() - original;
            widest = {std::max(widest.x, std::fabs(offset.x)), std::max(widest.y, std::fabs(offset.y)),
                      std::max(widest.z, std::fabs(offset.z))};
        }
        EXPECT_GT(Length(widest), 0.1f * Length(c.strength)) << "it shakes";
        // Each axis has its own limit. In the third case x and z have strength 0 and must stay
        // still, give or take rounding.
        EXPECT_LE(widest.x, c.strength.x + 1e-5f);
        EXPECT_LE(widest.y, c.strength.y + 1e-5f);
        EXPECT_LE(widest.z, c.strength.z + 1e-5f);
        RunFrames(1);
        EXPECT_EQ(button->transform().localScale(), original);
        EXPECT_EQ(completions, 1);
    }
}

}  // namespace
