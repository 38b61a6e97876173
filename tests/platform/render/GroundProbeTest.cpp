/*
 * Checks that a probe cast straight down from a point returns the nearest surface below it among
 * the meshes added, each placed by its transform. A turned slab with a hole lies above a floor,
 * and a ball marks a racer; one table of start points covers hits and misses, and a last probe
 * checks the ball itself.
 */
#include "platform/render/GroundProbe.h"

#include "platform/geometry/HoledDiscMesh.h"
#include "platform/geometry/Primitives.h"
#include "platform/runtime/Runtime.h"

#include <gtest/gtest.h>

namespace {

TEST(GroundProbe, FindsTheFirstSurfaceStraightBelow) {
    Runtime runtime{1};
    HoledDisc disc;
    disc.holes = {{-1.5f, 0.0f, 0.8f}};
    MeshData platform = MakeHoledDiscMesh(disc);
    MeshData floor = MakeBox({8.0f, 0.2f, 8.0f});
    MeshData ball = MakeSphere(0.3f, 16, 8);
    GameObject* upper = GameObject::Create("upper");
    // Turned, so that the hole is found through the transform and not at its local place.
    upper->transform().SetRotation(Quat::AngleAxis(90.0f, {0, 1, 0}));
    GameObject* lower = GameObject::Create("lower");
    // The box is 0.2 high, so its top lies at -2.1 + 0.1 = -2.0, the height expected through the
    // hole.
    lower->transform().SetPosition({0.0f, -2.1f, 0.0f});
    GameObject* racer = GameObject::Create("racer");
    racer->transform().SetPosition({0.0f, 1.0f, 0.0f});

    GroundProbe probe;
    probe.Add(platform, upper->transform(), MeshBounds(platform));
    probe.Add(floor, lower->transform(), MeshBounds(floor));
    probe.Add(ball, racer->transform(), MeshBounds(ball));

    // The hole at local x = -1.5 lies at world z = 1.5 once turned.
    struct Case {
        const char* name;
        Vec3 from;
        bool hits;
        float groundY;
    };
    for (const Case& c : {
             Case{"over the slab", {0.0f, 1.0f, 0.0f}, true, 0.0f},
             Case{"over the hole", {0.0f, 1.0f, 1.5f}, true, -2.0f},
             Case{"over the rim", {0.0f, 1.0f, -3.55f}, true, disc.rimHeight},
             Case{"beside everything", {9.0f, 1.0f, 0.0f}, false, 0.0f},
             Case{"below everything", {0.0f, -3.0f, 0.0f}, false, 0.0f},
         }) {
        SCOPED_TRACE(c.name);
        // The start at y = 1 is the centre of the racer's ball; passing its transform leaves that
        // ball out, so that it is not taken for ground.
        std::optional<Vec3> ground = probe.Below(c.from, &racer->transform());
        ASSERT_EQ(ground.has_value(), c.hits);
        if (!c.hits) continue;
        EXPECT_NEAR(ground->y, c.groundY, 1e-4f);
        EXPECT_NEAR(ground->x, c.from.x, 1e-4f);
        EXPECT_NEAR(ground->z, c.from.z, 1e-4f);
    }
    // Another racer's own ball does count as ground.
    std::optional<Vec3> onBall = probe.Below({0.0f, 2.0f, 0.0f}, nullptr);
    ASSERT_TRUE(onBall.has_value());
    // Centre at 1.0 plus radius 0.3.
    EXPECT_NEAR(onBall->y, 1.3f, 1e-2f);
}

}  // namespace
