/*
 * Runs rotation tweens frame by frame and compares the orientation with one computed directly. One
 * test covers relative turns that loop without end, the other an absolute target reached the short
 * way round.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace {

using RotationTest = TweenFixture;

// Angle() on floats cannot tell orientations closer than about 0.04 degrees apart.
constexpr float kCloseDegrees = 0.1f;

TEST_F(RotationTest, FullTurnGoesAllTheWayRoundAndEndlessLoopsDoNotDrift) {
    for (float turn : {360.0f, -360.0f}) {
        SCOPED_TRACE(turn);
        GameObject* platform = GameObject::Create("platform");
        // Local z points up, as the turning part of a platform has it.
        Quat start = Quat::Euler(-90.0f, 30.0f, 0.0f);
        platform->transform().SetLocalRotation(start);
        Tween spin = Tweens::LocalRotateBy(platform->transform(), {0.0f, 0.0f, turn}, 4.0f)
                         .SetEase(Ease::Linear)
                         .SetLoops(-1, LoopType::Restart);
        auto turnedBy = [&](float degrees) {
            // Multiplying on the right turns about the object's own z axis, after the start
            // rotation.
            return Angle(platform->transform().localRotation(), start * Quat::AngleAxis(degrees, {0.0f, 0.0f, 1.0f}));
        };
        // One second of a four-second turn is a quarter, 90 degrees. Angle has no sign, so
        // `turnedBy` is what tells the two directions apart.
        RunFrames(60);
        EXPECT_LT(turnedBy(turn / 4.0f), kCloseDegrees);
        EXPECT_NEAR(Angle(platform->transform().localRotation(), start), 90.0f, kCloseDegrees);
        RunFrames(60);
        EXPECT_LT(turnedBy(turn / 2.0f), kCloseDegrees);
        RunFrames(60);
        EXPECT_LT(turnedBy(turn * 0.75f), kCloseDegrees);
        RunFrames(60);
        EXPECT_LT(Angle(platform->transform().localRotation(), start), kCloseDegrees);
        // Nine more turns of 240 frames each, where error added up per frame or per loop would
        // show.
        RunFrames(9 * 240);
        EXPECT_LT(Angle(platform->transform().localRotation(), start), kCloseDegrees) << "after ten turns";
        RunFrames(60);
        EXPECT_LT(turnedBy(turn / 4.0f), kCloseDegrees);
        EXPECT_TRUE(spin.IsActive());
        Destroy(platform);
        RunFrames(2);
        EXPECT_FALSE(spin.IsActive());
    }
}

TEST_F(RotationTest, RotateToTakesTheShortestWay) {
    GameObject* box = GameObject::Create("box");
    Vec3 up{0.0f, 1.0f, 0.0f};
    box->transform().SetLocalRotation(Quat::AngleAxis(10.0f, up));
    // From 10 to 290 degrees is 280 one way but only 80 the other, so the box goes down to -70 and
    // passes -30 halfway.
    Tweens::LocalRotate(box->transform(), Vec3{0.0f, 290.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    RunFrames(30);
    EXPECT_LT(Angle(box->transform().localRotation(), Quat::AngleAxis(-30.0f, up)), kCloseDegrees);
    RunFrames(30);
    EXPECT_LT(Angle(box->transform().localRotation(), Quat::AngleAxis(-70.0f, up)), kCloseDegrees);
}

}  // namespace
