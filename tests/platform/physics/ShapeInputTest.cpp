/*
 * Feeds malformed meshes and hulls to the colliders and checks both the logged warning and the
 * physical result, by dropping a ball where the shape would have been.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsFixture.h"
#include "platform/physics/MeshCollider.h"
#include "platform/runtime/Log.h"

namespace {

// Damaged shape data: one warning, a collider that holds nothing up, and a world that goes on.
TEST_F(PhysicsTest, DamagedShapesWarnOnceAndHoldNothing) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> make;
    };
    for (const Case& c : {
             Case{"index out of range",
                  [](GameObject& o) {
                      // Three vertices allow indices 0 to 2, so 7 points past the end.
                      o.AddComponent<MeshCollider>()->SetMesh({{-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}},
                                                              {0, 2, 7});
                  }},
             Case{"not triangles",
                  [](GameObject& o) {
                      // Two indices cannot form a triangle, though both are in range.
                      o.AddComponent<MeshCollider>()->SetMesh({{-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}},
                                                              {0, 2});
                  }},
             Case{"flat hull",
                  [](GameObject& o) {
                      // All four points lie at y = 0, so the hull encloses no volume.
                      o.AddComponent<ConvexCompoundCollider>()->SetHulls(
                          {{{-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}, {-5.0f, 0.0f, 5.0f}}});
                  }},
             Case{"too few points",
                  [](GameObject& o) {
                      o.AddComponent<ConvexCompoundCollider>()->SetHulls({{{0.0f, 0.0f, 0.0f}, {1.0f, -1.0f, 0.0f}}});
                  }},
         }) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> warnings;
        // Counts only physics warnings, and copies each message because a string_view does not own
        // its text.
        Log::SetSink([&warnings](LogLevel level, std::string_view tag, std::string_view message) {
            if (level == LogLevel::Warning && tag == "physics") warnings.emplace_back(message);
        });
        GameObject* floor = GameObject::Create("floor");
        c.make(*floor);
        // Must come before the end of the iteration, as the sink refers to the local vector. It
        // also limits the count to warnings raised while the shape is being set.
        Log::SetSink(nullptr);
        EXPECT_EQ(warnings.size(), 1u);
        Rigidbody* ball = Ball("ball", {0.0f, 1.0f, 0.0f});
        Run(1.0f);
        // Free fall for a second takes the ball from 1 to about -3.9; a floor that held would have
        // stopped it near 0.3.
        EXPECT_LT(ball->transform().position().y, -2.0f);
        Destroy(floor);
        Destroy(&ball->gameObject());
        runtime.Frame(kFrame);
    }
}

}  // namespace
