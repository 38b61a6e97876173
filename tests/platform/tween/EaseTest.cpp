/*
 * Checks each listed easing curve at fixed points in normalised time, where 0 is the start and 1
 * the end.
 */
#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

namespace {

TEST(EaseTest, CurvesHitTheirKnownValuesAndEndExactly) {
    struct Case {
        Ease ease;
        float quarter;
        float half;
    };
    // InQuad gives 0.25 * 0.25 = 0.0625 at a quarter. The Back and Elastic curves may leave the
    // range 0 to 1 on the way, so results must not be clamped.
    for (const Case& c : {Case{Ease::Linear, 0.25f, 0.5f},
                          {Ease::InSine, 0.0761205f, 0.2928932f},
                          {Ease::OutSine, 0.3826834f, 0.7071068f},
                          {Ease::InOutSine, 0.1464466f, 0.5f},
                          {Ease::InQuad, 0.0625f, 0.25f},
                          {Ease::OutQuad, 0.4375f, 0.75f},
                          {Ease::InOutQuad, 0.125f, 0.5f},
                          {Ease::InCubic, 0.015625f, 0.125f},
                          {Ease::OutCubic, 0.578125f, 0.875f},
                          {Ease::InOutCubic, 0.0625f, 0.5f},
                          {Ease::InBack, -0.0641365f, -0.0876975f},
                          {Ease::OutBack, 0.8174097f, 1.0876975f},
                          {Ease::OutElastic, 0.9116117f, 1.015625f},
                          {Ease::OutBounce, 0.4726563f, 0.765625f}}) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(ApplyEase(c.ease, 0.25f), c.quarter, 1e-5f);
        EXPECT_NEAR(ApplyEase(c.ease, 0.5f), c.half, 1e-5f);
        // The ends are compared exactly, without a tolerance, so that a tween lands on its end
        // value. Time past 1 counts as 1.
        EXPECT_EQ(ApplyEase(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(ApplyEase(c.ease, 1.0f), 1.0f);
        EXPECT_EQ(ApplyEase(c.ease, 1.5f), 1.0f);
    }
}

}  // namespace
