#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsFixture.h"
#include "platform/physics/MeshCollider.h"

namespace {

// The pose of `object` in the frame of `frame`.
Vec3 LocalPosition(const GameObject& object, const Transform& frame) {
    return frame.InverseTransformPoint(object.transform().position());
}

// Two triangles, 10 by 10, at y = 0.
GameObject* MeshFloor() {
    GameObject* floor = GameObject::Create("mesh");
    floor->AddComponent<MeshCollider>()->SetMesh(
        {{-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}, {-5.0f, 0.0f, 5.0f}}, {0, 2, 1, 0, 3, 2});
    return floor;
}

TEST_F(PhysicsTest, BallComesToRestOnWhatItLandsOn) {
    enum class Floor { Box, Mesh, StillPlatform, TurningPlatform };
    for (Floor kind : {Floor::Box, Floor::Mesh, Floor::StillPlatform, Floor::TurningPlatform}) {
        SCOPED_TRACE(static_cast<int>(kind));
        GameObject* floor = nullptr;
        if (kind == Floor::Box) floor = Ground();
        if (kind == Floor::Mesh) floor = MeshFloor();
        if (floor == nullptr) floor = TurningPlatform(kind == Floor::TurningPlatform ? 90.0f : 0.0f);
        Rigidbody* ball = Ball("ball", {1.5f, 1.0f, 0.7f}, 0.3f, floor->transform().parent());
        Run(2.0f);
        Vec3 landed = LocalPosition(ball->gameObject(), floor->transform());
        Run(1.0f);
        EXPECT_NEAR(ball->transform().position().y, 0.3f, 0.02f);
        // Still, over whatever carries it.
        EXPECT_LT(Length(ball->velocity()), 0.05f);
        EXPECT_LT(Distance(LocalPosition(ball->gameObject(), floor->transform()), landed), 0.01f);
        Destroy(Root(floor));
        Destroy(&ball->gameObject());
        runtime.Frame(kFrame);
    }
}

// A ball on a platform that turns under a parent rotated every frame stays where it is on
// the platform and goes round with it, whether it rests outside the simulation or not, and
// whether it fell as the part's child or was handed to it on landing, and whether the slab is
// a bare collider or a kinematic body.
class RideTest : public PhysicsTest {
protected:
    explicit RideTest(PhysicsWorld::Settings settings = {}) : PhysicsTest(settings) {}

    void ExpectCarried() {
        struct Case {
            float degreesPerSecond;
            float radius;
            bool handedOnLanding;
            bool kinematicBody;
        };
        for (const Case& c : {Case{45.0f, 1.5f, false, false}, {-90.0f, 2.5f, false, false},
                              {180.0f, 3.0f, false, false}, {-240.0f, 1.0f, false, false},
                              {-120.0f, 2.0f, false, true}, {20.0f, 3.0f, true, false}, {-50.0f, 2.5f, true, false},
                              {35.0f, 2.0f, true, true}}) {
            SCOPED_TRACE(testing::Message() << c.degreesPerSecond << (c.handedOnLanding ? " handed" : "")
                                            << (c.kinematicBody ? " kinematic" : ""));
            GameObject* slab = TurningPlatform(c.degreesPerSecond, {0.0f, -5.0f, 0.0f});
            if (c.kinematicBody) slab->AddComponent<Rigidbody>()->SetKinematic(true);
            Transform* part = slab->transform().parent();
            Rigidbody* ball = Ball("ball", {c.radius, -4.5f, 0.0f}, 0.3f, c.handedOnLanding ? nullptr : part);
            Run(1.0f);
            ASSERT_EQ(ball->transform().parent(), part);
            Vec3 before = LocalPosition(ball->gameObject(), slab->transform());
            Vec3 startWorld = ball->transform().position();
            Run(3.0f);
            Vec3 after = LocalPosition(ball->gameObject(), slab->transform());
            EXPECT_LT(Distance(before, after), 0.03f);
            EXPECT_NEAR(ball->transform().position().y, -4.7f, 0.02f);
            // Three more seconds of turning: the world position has gone round.
            float turned = std::fabs(c.degreesPerSecond) * 3.0f;
            float radius = Length(Vec3{before.x, 0.0f, before.z});
            float chord = 2.0f * radius * std::fabs(std::sin(turned * 0.5f * kDegToRad));
            EXPECT_NEAR(Distance(ball->transform().position(), startWorld), chord, 0.05f);
            Destroy(Root(slab));
            runtime.Frame(kFrame);
        }
    }
};

class RideAwakeTest : public RideTest {
protected:
    RideAwakeTest() : RideTest(PhysicsWorld::Settings{false}) {}
};

TEST_F(RideTest, BallIsCarriedRoundByATurningPlatform) { ExpectCarried(); }

TEST_F(RideAwakeTest, BallIsCarriedRoundByATurningPlatform) { ExpectCarried(); }

// Locks stop a body's own motion; the part it hangs from still carries it, in the air too.
TEST_F(PhysicsTest, FrozenBodyKeepsItsPlaceOnATurningParent) {
    GameObject* slab = TurningPlatform(90.0f, {0.0f, 5.0f, 0.0f});
    Transform* part = slab->transform().parent();
    Rigidbody* ball = Ball("ball", {2.0f, 1.0f, 1.0f}, 0.3f, part);
    ball->SetConstraints(RigidbodyConstraints::FreezeAll);
    Vec3 local = ball->transform().localPosition();
    Quat localRotation = ball->transform().localRotation();
    Vec3 start = ball->transform().position();
    Run(2.0f);
    EXPECT_LT(Distance(ball->transform().localPosition(), local), 1e-3f);
    EXPECT_LT(Angle(ball->transform().localRotation(), localRotation), 0.1f);
    // Half a turn round the vertical axis.
    EXPECT_NEAR(Distance(ball->transform().position(), start), 2.0f * std::sqrt(5.0f), 0.01f);
}

// Runs game time and tells whether the body was out of its rest at any frame.
bool WokeDuring(Runtime& runtime, const Rigidbody& body, int frames) {
    bool woke = false;
    for (int i = 0; i < frames; ++i) {
        runtime.Frame(kFrame);
        woke = woke || !body.IsSleeping();
    }
    return woke;
}

TEST_F(PhysicsTest, RestingCubeIsCarriedAndWakesWhenHit) {
    GameObject* slab = TurningPlatform(60.0f);
    Rigidbody* cube = Cube({2.0f, 0.6f, 0.5f}, 30.0f, slab->transform().parent());
    auto* cubeLog = cube->gameObject().AddComponent<ContactLog>();
    Run(2.0f);
    ASSERT_TRUE(cube->IsSleeping());
    Vec3 resting = LocalPosition(cube->gameObject(), slab->transform());
    EXPECT_NEAR(cube->transform().position().y, 0.25f, 0.02f);
    Run(1.5f);
    EXPECT_TRUE(cube->IsSleeping());
    EXPECT_LT(Distance(LocalPosition(cube->gameObject(), slab->transform()), resting), 1e-3f);
    EXPECT_NEAR(cube->transform().position().y, 0.25f, 0.02f);

    // Dropped from the part that turns, so that it falls onto the cube as seen on the platform.
    Rigidbody* ball = Ball("ball", cube->transform().position() + Vec3{0.0f, 2.0f, 0.0f}, 0.3f, slab->transform().parent());
    EXPECT_TRUE(WokeDuring(runtime, *cube, 60));
    EXPECT_NE(std::find(cubeLog->events.begin(), cubeLog->events.end(), "hit ball"), cubeLog->events.end());
    Destroy(&ball->gameObject());
    Run(3.0f);
    // Back at rest on the platform once nothing is near.
    EXPECT_TRUE(cube->IsSleeping());
    EXPECT_NEAR(cube->transform().position().y, 0.25f, 0.05f);
}

// Resting cubes that touch wake together, even when they rest on different parents and only
// one of them is near what comes.
TEST_F(PhysicsTest, RestingCubesThatTouchWakeTogether) {
    struct Case {
        const char* name;
        bool sameParent;
    };
    for (const Case& c : {Case{"one parent", true}, Case{"two parents", false}}) {
        SCOPED_TRACE(c.name);
        GameObject* floor = Ground();
        GameObject* first = GameObject::Create("first");
        GameObject* second = c.sameParent ? first : GameObject::Create("second");
        Rigidbody* near = Cube({0.0f, 0.25f, 0.0f}, 0.0f, &first->transform());
        Rigidbody* far = Cube({0.0f, 0.25f, 0.52f}, 0.0f, &second->transform());
        std::vector<Ref<GameObject>> made{floor, first, second, &near->gameObject(), &far->gameObject()};
        Run(2.0f);
        ASSERT_TRUE(near->IsSleeping());
        ASSERT_TRUE(far->IsSleeping());
        // Rolling in from the side of the near cube, it comes within waking distance of the
        // far one a quarter of a second later.
        Rigidbody* ball = Ball("ball", {0.0f, 0.3f, -4.0f});
        made.push_back(&ball->gameObject());
        ball->SetUseGravity(false);
        ball->SetVelocity({0.0f, 0.0f, 2.0f});
        int frame = 0;
        while (near->IsSleeping() && frame < 120) {
            runtime.Frame(kFrame);
            ++frame;
        }
        ASSERT_FALSE(near->IsSleeping());
        EXPECT_FALSE(far->IsSleeping());
        for (const Ref<GameObject>& object : made) Destroy(object.get());
        runtime.Frame(kFrame);
    }
}

// A cube resting on a surface that is not what it hangs from must not stay behind in the air
// when that surface goes: it falls, or is dragged along by what moves under it.
TEST_F(PhysicsTest, RestingCubeWakesWhenItsSupportMoves) {
    enum class Away { Teleported, Destroyed, Slid };
    for (Away away : {Away::Teleported, Away::Destroyed, Away::Slid}) {
        SCOPED_TRACE(static_cast<int>(away));
        GameObject* holder = GameObject::Create("holder");
        GameObject* shelf = Ground({0.0f, 2.0f, 0.0f}, {4.0f, 0.5f, 4.0f});
        GameObject* floor = Ground();
        Rigidbody* cube = Cube({0.0f, 2.3f, 0.0f}, 0.0f, &holder->transform());
        std::vector<Ref<GameObject>> made{holder, shelf, floor, &cube->gameObject()};
        Run(2.0f);
        ASSERT_TRUE(cube->IsSleeping());
        if (away == Away::Teleported) shelf->transform().SetPosition({20.0f, 2.0f, 0.0f});
        if (away == Away::Destroyed) Destroy(shelf);
        for (int i = 0; i < 120; ++i) {
            if (away == Away::Slid) shelf->transform().SetPosition(shelf->transform().position() + Vec3{0.02f, 0.0f, 0.0f});
            runtime.Frame(kFrame);
        }
        Vec3 position = cube->transform().position();
        if (away == Away::Slid) {
            EXPECT_NEAR(position.y, 2.25f, 0.05f);
            EXPECT_NEAR(position.x, 2.4f, 0.3f);
        } else {
            EXPECT_NEAR(position.y, 0.25f, 0.05f);
            EXPECT_NEAR(position.x, 0.0f, 0.05f);
        }
        for (const Ref<GameObject>& object : made) Destroy(object.get());
        runtime.Frame(kFrame);
    }
}

}  // namespace
