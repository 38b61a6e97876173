/*
 * Checks how RenderCamera turns a position and rotation into a view matrix, with no window or
 * device. LookingAt must agree with Mat4::LookAt for the same eye, target and up, and View must
 * carry world points into a space with the eye at the origin.
 */
#include "platform/render/RenderCamera.h"

#include <gtest/gtest.h>

namespace {

TEST(RenderCamera, LookingAtGivesTheSameViewAsALookAtMatrix) {
    struct Case {
        const char* name;
        Vec3 eye;
        Vec3 target;
        Vec3 up;
    };
    // The straight-down case takes -Z as up, because +Y would be parallel to its view direction
    // and leave the roll undefined.
    for (const Case& c : {
             Case{"down the z axis", {0, 0, 5}, {0, 0, 0}, {0, 1, 0}},
             Case{"from behind", {0, 0, -5}, {0, 0, 0}, {0, 1, 0}},
             Case{"above and behind, pitched down", {0.5f, 8.0f, 6.0f}, {0.5f, 0.0f, 0.0f}, {0, 1, 0}},
             Case{"straight down", {0, 5, 0}, {0, 0, 0}, {0, 0, -1}},
             Case{"from the side, off centre", {-7, 1, 2}, {1, 2, 3}, {0, 1, 0}},
         }) {
        SCOPED_TRACE(c.name);
        RenderCamera camera = RenderCamera::LookingAt(c.eye, c.target, c.up);
        Mat4 expected = Mat4::LookAt(c.eye, c.target, c.up);
        Mat4 view = camera.View();
        for (int i = 0; i < 16; ++i) EXPECT_NEAR(view.m[i], expected.m[i], 1e-4f) << "element " << i;
        Vec3 forward = camera.Forward();
        Vec3 toTarget = Normalize(c.target - c.eye);
        EXPECT_NEAR(Dot(forward, toTarget), 1.0f, 1e-5f);
    }
}

TEST(RenderCamera, ViewPutsTheEyeAtTheOriginLookingDownMinusZ) {
    RenderCamera camera;
    camera.position = {3, 4, 5};
    camera.rotation = Quat::Euler(-30.0f, 45.0f, 0.0f);
    Mat4 view = camera.View();
    Vec3 eye = view.TransformPoint(camera.position);
    EXPECT_NEAR(Length(eye), 0.0f, 1e-5f);
    // Two units ahead must land at (0, 0, -2): z shows both the direction and that lengths are
    // kept.
    Vec3 ahead = view.TransformPoint(camera.position + camera.Forward() * 2.0f);
    EXPECT_NEAR(ahead.x, 0.0f, 1e-5f);
    EXPECT_NEAR(ahead.y, 0.0f, 1e-5f);
    EXPECT_NEAR(ahead.z, -2.0f, 1e-5f);
}

}  // namespace
