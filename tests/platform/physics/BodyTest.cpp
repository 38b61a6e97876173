#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace {

TEST_F(PhysicsTest, BodyFallsUnderGravity) {
    Rigidbody* ball = Ball("ball", {0.0f, 20.0f, 0.0f});
    Run(1.0f);
    // Half g t squared, give or take what a 50 Hz integration adds.
    EXPECT_NEAR(20.0f - ball->transform().position().y, 4.905f, 0.15f);
    EXPECT_NEAR(ball->velocity().y, -9.81f, 0.05f);
    EXPECT_NEAR(ball->transform().position().x, 0.0f, 1e-5f);
}

// Without gravity a body keeps its velocity; drag divides it by (1 + drag * step) each step.
TEST_F(PhysicsTest, BodyWithoutGravityCoastsAsItsDragAllows) {
    struct Case {
        float drag;
        float distance;
        float speed;
    };
    for (const Case& c : {Case{0.0f, 2.0f, 1.0f}, {1.0f, 0.862f, 0.138f}, {5.0f, 0.2f, 0.0f}}) {
        SCOPED_TRACE(c.drag);
        Rigidbody* ball = Ball("ball", {0.0f, 5.0f, 0.0f});
        ball->SetUseGravity(false);
        ball->SetDrag(c.drag);
        ball->SetVelocity({1.0f, 0.0f, 0.0f});
        Run(2.0f);
        EXPECT_NEAR(ball->transform().position().x, c.distance, 0.03f);
        EXPECT_NEAR(ball->velocity().x, c.speed, 0.01f);
        EXPECT_NEAR(ball->transform().position().y, 5.0f, 1e-4f);
        Destroy(&ball->gameObject());
        runtime.Frame(kFrame);
    }
}

TEST_F(PhysicsTest, SphereComesToRestOnABox) {
    Ground();
    Rigidbody* ball = Ball("ball", {0.0f, 2.0f, 0.0f}, 0.5f);
    Run(3.0f);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
    EXPECT_LT(Length(ball->velocity()), 0.05f);
}

TEST_F(PhysicsTest, ConstraintsHoldLockedAxes) {
    struct Case {
        const char* name;
        RigidbodyConstraints locks;
        Vec3 velocity;
        Vec3 spin;
        bool xMoves;
        bool yMoves;
        bool turns;
    };
    for (const Case& c : {
             Case{"none", RigidbodyConstraints::None, {2.0f, 0.0f, 0.0f}, {0.0f, 3.0f, 0.0f}, true, true, true},
             Case{"y locked", RigidbodyConstraints::FreezePositionY, {2.0f, 0.0f, 0.0f}, {}, true, false, false},
             Case{"x locked", RigidbodyConstraints::FreezePositionX, {2.0f, 0.0f, 0.0f}, {}, false, true, false},
             Case{"rotation locked", RigidbodyConstraints::FreezeRotation, {}, {0.0f, 3.0f, 0.0f}, false, true, false},
             Case{"all locked", RigidbodyConstraints::FreezeAll, {2.0f, 0.0f, 0.0f}, {1.0f, 3.0f, 0.0f}, false, false,
                  false},
         }) {
        SCOPED_TRACE(c.name);
        Rigidbody* ball = Ball("ball", {0.0f, 10.0f, 0.0f});
        ball->SetConstraints(c.locks);
        ball->SetVelocity(c.velocity);
        ball->SetAngularVelocity(c.spin);
        Run(0.5f);
        Vec3 position = ball->transform().position();
        EXPECT_EQ(std::fabs(position.x) > 0.5f, c.xMoves);
        EXPECT_EQ(std::fabs(position.y - 10.0f) > 0.5f, c.yMoves);
        EXPECT_EQ(Angle(ball->transform().rotation(), Quat{}) > 10.0f, c.turns);
        Destroy(&ball->gameObject());
        runtime.Frame(kFrame);
    }
}

TEST_F(PhysicsTest, LockedBodyIsNotPushed) {
    Rigidbody* target = Ball("target", {0.0f, 1.0f, 0.0f});
    target->SetConstraints(RigidbodyConstraints::FreezeAll);
    Rigidbody* bullet = Ball("bullet", {-2.0f, 1.0f, 0.0f});
    bullet->SetUseGravity(false);
    bullet->SetVelocity({5.0f, 0.0f, 0.0f});
    Run(1.0f);
    EXPECT_NEAR(Distance(target->transform().position(), {0.0f, 1.0f, 0.0f}), 0.0f, 1e-4f);
    EXPECT_LT(bullet->transform().position().x, -0.5f);
}

TEST_F(PhysicsTest, PoseSetByCodeTeleportsTheBody) {
    GameObject* wall = GameObject::Create("wall");
    wall->transform().SetPosition({2.5f, 20.0f, 0.0f});
    wall->AddComponent<BoxCollider>()->SetSize({0.5f, 40.0f, 40.0f});
    auto* wallLog = wall->AddComponent<ContactLog>();
    Rigidbody* ball = Ball("ball", {0.0f, 20.0f, 0.0f});
    auto* ballLog = ball->gameObject().AddComponent<ContactLog>();
    Run(0.5f);
    Vec3 velocity = ball->velocity();
    // Straight through the wall: a teleport is not a move, so nothing on the way is hit.
    ball->transform().SetPosition({5.0f, 50.0f, -3.0f});
    ball->transform().SetRotation(Quat::AngleAxis(90.0f, {0.0f, 0.0f, 1.0f}));
    runtime.Frame(Time::fixedDeltaTime());
    Vec3 position = ball->transform().position();
    EXPECT_NEAR(position.x, 5.0f, 1e-4f);
    EXPECT_NEAR(position.z, -3.0f, 1e-4f);
    // One step further along, with the velocity it had.
    EXPECT_NEAR(position.y, 50.0f + (velocity.y - 9.81f * 0.02f) * 0.02f, 1e-3f);
    EXPECT_LT(Angle(ball->transform().rotation(), Quat::AngleAxis(90.0f, {0.0f, 0.0f, 1.0f})), 0.1f);
    EXPECT_TRUE(wallLog->events.empty());
    EXPECT_TRUE(ballLog->events.empty());
}

TEST_F(PhysicsTest, ChildColliderMovesWithItsBody) {
    Rigidbody* body = Ball("body", {0.0f, 3.0f, 0.0f});
    GameObject* arm = GameObject::Create("arm", &body->transform());
    arm->transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    arm->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    EXPECT_EQ(arm->GetComponent<BoxCollider>()->attachedRigidbody(), body);
    Ground();
    Run(3.0f);
    // The weight is shared between ball and box, so it tips onto the box and rests on both.
    EXPECT_NEAR(body->transform().position().y, 0.3f, 0.02f);
    EXPECT_NEAR(arm->transform().position().y, 0.26f, 0.02f);
    EXPECT_NEAR(Distance(arm->transform().position(), body->transform().position()), 1.0f, 1e-4f);
    EXPECT_LT(Length(body->angularVelocity()), 0.05f);
}

TEST_F(PhysicsTest, ScaledBoxCollidesAtItsWorldSize) {
    GameObject* ground = Ground();
    ground->transform().SetLocalScale({1.0f, 3.0f, 1.0f});
    Rigidbody* ball = Ball("ball", {0.0f, 3.0f, 0.0f}, 0.5f);
    Run(2.0f);
    // The ground's top rose from 0 to 1 with the scale about its centre at -0.5.
    EXPECT_NEAR(ball->transform().position().y, 1.5f, 0.03f);
}

// At 19 m/s a ball moves 0.38 a step, more than the 0.25 a slab is thick: between two steps it
// can pass from above the slab to below it. Swept, it lands on top whatever the phase of its steps,
// inside a piece or on a seam between two.
TEST_F(PhysicsTest, SweptBallLandsOnAThinSlabAtAnySpeed) {
    TurningPlatform(0.0f);
    for (Vec2 spot : {Vec2{1.0f, 1.0f}, Vec2{0.0f, 1.0f}}) {
        for (float speed : {10.0f, 19.0f, 30.0f}) {
            for (float start : {0.9f, 1.0f, 1.1f, 1.2f, 1.3f, 1.4f}) {
                SCOPED_TRACE(::testing::Message() << "at " << spot.x << "," << spot.y << " speed " << speed << " from " << start);
                Rigidbody* ball = Ball("ball", {spot.x, start, spot.y});
                ball->SetSweptSphereRadius(0.2f);
                ball->SetVelocity({0.0f, -speed, 0.0f});
                Run(0.5f);
                EXPECT_NEAR(ball->transform().position().y, 0.3f, 0.05f);
                Destroy(&ball->gameObject());
                runtime.Frame(kFrame);
            }
        }
    }
}

}  // namespace
