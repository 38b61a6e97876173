#include <gtest/gtest.h>

#include <functional>

#include "PhysicsFixture.h"

namespace {

using Events = std::vector<std::string>;

// Runs `action` on the first contact its object hears.
class OnFirstContact : public Component {
public:
    explicit OnFirstContact(std::function<void(Component&, GameObject&)> action) : action_(std::move(action)) {}
    void OnTriggerEnter(Collider& other) override { Fire(other.gameObject()); }
    void OnCollisionEnter(Collision& collision) override { Fire(*collision.gameObject); }

private:
    // Moves the action into a local before calling it, because the action may destroy the very
    // object that owns this component. A contact that arrives during the call, or later, finds
    // action_ empty and returns.
    void Fire(GameObject& other) {
        if (!action_) return;
        std::function<void(Component&, GameObject&)> action = std::move(action_);
        // A moved-from std::function has unspecified content, so only this assignment makes the
        // test for an empty action reliable.
        action_ = nullptr;
        action(*this, other);
    }

    std::function<void(Component&, GameObject&)> action_;
};

// The position is local to the parent, unlike Ball in the fixture, which places its object in
// world space. Under a turning part the zone therefore keeps its offset and swings round with it.
GameObject* Zone(Vec3 position, Vec3 size, Transform* parent = nullptr) {
    GameObject* zone = GameObject::Create("zone", parent);
    zone->transform().SetLocalPosition(position);
    auto* volume = zone->AddComponent<BoxCollider>();
    volume->SetSize(size);
    volume->SetTrigger(true);
    return zone;
}

TEST_F(PhysicsTest, TriggerEntersOncePerEntryOnBothObjects) {
    GameObject* zone = Zone({}, {2.0f, 2.0f, 2.0f});
    auto* zoneLog = zone->AddComponent<ContactLog>();
    auto* zoneSecond = zone->AddComponent<ContactLog>();
    Rigidbody* ball = Ball("ball", {-3.0f, 0.0f, 0.0f});
    auto* ballLog = ball->gameObject().AddComponent<ContactLog>();
    ball->SetUseGravity(false);
    // Through the zone, a second inside it, out, and back in.
    ball->SetVelocity({3.0f, 0.0f, 0.0f});
    // One second at 3 m/s brings the ball from x = -3 to about the centre. It enters near x =
    // -1.3, where its 0.3 radius meets the face at x = -1.
    Run(1.0f);
    EXPECT_EQ(zoneLog->events, Events{"enter ball"});
    ball->SetVelocity({});
    Run(1.0f);
    ball->SetVelocity({3.0f, 0.0f, 0.0f});
    // This carries the ball from 0 to about x = 4.5, well clear of the face at x = 1, so the way
    // back counts as a new entry.
    Run(1.5f);
    EXPECT_EQ(zoneLog->events, Events{"enter ball"});
    ball->SetVelocity({-3.0f, 0.0f, 0.0f});
    Run(1.5f);
    EXPECT_EQ(zoneLog->events, (Events{"enter ball", "enter ball"}));
    // Two logs on one object must agree: an event goes to both components, not just to the first
    // one found.
    EXPECT_EQ(zoneSecond->events, zoneLog->events);
    EXPECT_EQ(ballLog->events, (Events{"enter zone", "enter zone"}));
}

// Moves its object by code at a steady velocity, as a kinematic body is driven.
class Slide : public Component {
public:
    explicit Slide(Vec3 velocity) : velocity_(velocity) {}
    void Update() override { transform().SetPosition(transform().position() + velocity_ * Time::deltaTime()); }

private:
    Vec3 velocity_;
};

// Triggers are kept as moved static objects in Bullet: kinematic bodies, which are driven the
// same way, must still be seen entering them.
TEST_F(PhysicsTest, KinematicBodyMovedByCodeEntersATrigger) {
    GameObject* zone = Zone({}, {1.0f, 1.0f, 1.0f});
    auto* zoneLog = zone->AddComponent<ContactLog>();
    GameObject* mover = GameObject::Create("mover");
    mover->transform().SetPosition({-3.0f, 0.0f, 0.0f});
    mover->AddComponent<BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
    mover->AddComponent<Rigidbody>()->SetKinematic(true);
    auto* moverLog = mover->AddComponent<ContactLog>();
    mover->AddComponent<Slide>(Vec3{3.0f, 0.0f, 0.0f});
    // After half a second the mover is at about x = -1.5 with its leading face at -1.3, still
    // short of the zone's face at -0.5. The next 1.5 s take it right through to about x = 3, and
    // the whole pass must count as one entry.
    Run(0.5f);
    EXPECT_TRUE(zoneLog->events.empty());
    Run(1.5f);
    EXPECT_EQ(zoneLog->events, Events{"enter mover"});
    EXPECT_EQ(moverLog->events, Events{"enter zone"});
}

// Hole volumes hang under a turning part that has no body of its own.
TEST_F(PhysicsTest, TriggerUnderATurningParentSweepsWithIt) {
    GameObject* part = GameObject::Create("part");
    part->AddComponent<Turner>(180.0f);
    GameObject* zone = Zone({3.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, &part->transform());
    auto* zoneLog = zone->AddComponent<ContactLog>();
    // Waiting where the zone comes by a quarter turn in, then each full turn.
    Rigidbody* ball = Ball("ball", {0.0f, 0.0f, -3.0f}, 0.2f);
    ball->SetUseGravity(false);
    // At 180 degrees a second this is 45 degrees of turn, and the zone reaches the ball at about
    // 90. The next half second carries it past, to 135, for the first entry. Four more seconds add
    // two full turns and so two more entries.
    Run(0.25f);
    EXPECT_TRUE(zoneLog->events.empty());
    Run(0.5f);
    EXPECT_EQ(zoneLog->events, Events{"enter ball"});
    Run(4.0f);
    EXPECT_EQ(zoneLog->events, (Events{"enter ball", "enter ball", "enter ball"}));
    // The ball has not moved although the zone swept over it three times: a trigger reports
    // contact without pushing.
    EXPECT_NEAR(Distance(ball->transform().position(), {0.0f, 0.0f, -3.0f}), 0.0f, 1e-3f);
}

// The hole volumes of the course hang under the platforms' surfaces, which are placed first.
TEST_F(PhysicsTest, TriggerUnderATurningSurfaceGoesRoundWithIt) {
    GameObject* slab = TurningPlatform(180.0f);
    GameObject* zone = Zone({3.0f, -1.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, &slab->transform());
    auto* zoneLog = zone->AddComponent<ContactLog>();
    // Waiting where the zone comes by half a turn in, clear of the slab.
    Rigidbody* ball = Ball("ball", {-3.0f, -1.0f, 0.0f}, 0.2f);
    ball->SetUseGravity(false);
    Run(0.75f);
    EXPECT_TRUE(zoneLog->events.empty());
    Run(0.5f);
    EXPECT_EQ(zoneLog->events, Events{"enter ball"});
}

TEST_F(PhysicsTest, TriggerMovedOnItsSurfaceIsWhereItWasMovedTo) {
    GameObject* ground = Ground();
    GameObject* zone = Zone({5.0f, 1.5f, 0.0f}, {1.0f, 1.0f, 1.0f}, &ground->transform());
    auto* zoneLog = zone->AddComponent<ContactLog>();
    Rigidbody* ball = Ball("ball", {0.0f, 1.0f, 0.0f}, 0.2f);
    ball->SetUseGravity(false);
    Run(0.5f);
    EXPECT_TRUE(zoneLog->events.empty());
    zone->transform().SetLocalPosition({0.0f, 1.5f, 0.0f});
    Run(0.1f);
    EXPECT_EQ(zoneLog->events, Events{"enter ball"});
    // Onto another surface that stands elsewhere, the same local place no longer holds the ball.
    GameObject* other = Ground({0.0f, 0.0f, 10.0f}, {2.0f, 1.0f, 2.0f});
    zone->transform().SetParent(&other->transform(), false);
    Run(0.1f);
    zone->transform().SetParent(&ground->transform(), false);
    Run(0.1f);
    EXPECT_EQ(zoneLog->events, (Events{"enter ball", "enter ball"}));
}

TEST_F(PhysicsTest, CollisionEntersOnceOnBothObjects) {
    enum class Floor { Box, KinematicBox, ConvexPieces };
    for (Floor kind : {Floor::Box, Floor::KinematicBox, Floor::ConvexPieces}) {
        SCOPED_TRACE(static_cast<int>(kind));
        GameObject* floor = kind == Floor::ConvexPieces ? TurningPlatform(0.0f) : Ground();
        if (kind == Floor::KinematicBox) floor->AddComponent<Rigidbody>()->SetKinematic(true);
        // The floors are created as "ground" or "slab"; a common name lets one expected string
        // serve all three kinds.
        floor->name = "floor";
        auto* floorLog = floor->AddComponent<ContactLog>();
        Rigidbody* ball = Ball("ball", {0.5f, 1.3f, 0.5f});
        auto* ballLog = ball->gameObject().AddComponent<ContactLog>();
        Run(2.0f);
        EXPECT_EQ(floorLog->events, Events{"hit ball"});
        EXPECT_EQ(ballLog->events, Events{"hit floor"});
        EXPECT_NEAR(ball->transform().position().y, 0.3f, 0.02f);
        // The convex slab hangs two levels below its platform object, so the whole tree is
        // destroyed from its root. For a plain box the root is the floor itself.
        Destroy(Root(floor));
        Destroy(&ball->gameObject());
        runtime.Frame(kFrame);
    }
}

// What a landing reports: where it touched and how fast it came in.
class CollisionRecorder : public Component {
public:
    // Stores a copy, so the test can read the details after the callback has returned.
    void OnCollisionEnter(Collision& collision) override { seen.push_back(collision); }
    std::vector<Collision> seen;
};

TEST_F(PhysicsTest, CollisionTellsWhereAndHowFast) {
    Ground();
    Rigidbody* ball = Ball("ball", {1.0f, 1.25f, 2.0f});
    auto* recorder = ball->gameObject().AddComponent<CollisionRecorder>();
    Run(1.0f);
    // An ASSERT rather than an EXPECT, because front() on an empty vector is undefined.
    ASSERT_EQ(recorder->seen.size(), 1u);
    const Collision& seen = recorder->seen.front();
    EXPECT_EQ(seen.gameObject->name, "ground");
    EXPECT_NEAR(Distance(seen.point, {1.0f, 0.0f, 2.0f}), 0.0f, 0.05f);
    // Dropped 0.95 m: about 4.3 m/s down when it lands.
    EXPECT_NEAR(seen.relativeVelocity.y, -4.3f, 0.25f);
    EXPECT_NEAR(seen.relativeVelocity.x, 0.0f, 1e-3f);
}

// Game code reacts to contacts by destroying, hiding and re-parenting what touched; two balls
// land in the same step so that more events are waiting behind the one that acts.
TEST_F(PhysicsTest, CallbacksMayChangeTheWorld) {
    using Action = std::function<void(Component&, GameObject&)>;
    struct Case {
        const char* name;
        // Picks who acts besides the zone: the floor if true, otherwise the first ball.
        bool onFloor;
        Action action;
    };
    for (const Case& c : {
             Case{"destroy self", true, [](Component& self, GameObject&) { Destroy(&self.gameObject()); }},
             Case{"destroy other", true, [](Component&, GameObject& other) { Destroy(&other); }},
             Case{"destroy the collider", false,
                  [](Component& self, GameObject&) { Destroy(self.gameObject().GetComponent<Collider>()); }},
             Case{"hide self", false, [](Component& self, GameObject&) { self.gameObject().SetActive(false); }},
             Case{"hide other", true, [](Component&, GameObject& other) { other.SetActive(false); }},
             Case{"hide both", false,
                  [](Component& self, GameObject& other) {
                      other.SetActive(false);
                      self.gameObject().SetActive(false);
                  }},
             Case{"drop the body", false,
                  [](Component& self, GameObject&) { Destroy(self.gameObject().GetComponent<Rigidbody>()); }},
             Case{"re-parent other", true,
                  [](Component& self, GameObject& other) { other.transform().SetParent(&self.transform()); }},
         }) {
        SCOPED_TRACE(c.name);
        GameObject* floor = Ground();
        // The zone spans y = 0 to 1 and the balls start at y = 1 with radius 0.3, so they overlap
        // it from the outset. The zone's action, and the first ball's when that is the actor, thus
        // answers a trigger entry, while the floor's waits for a landing.
        GameObject* zone = Zone({0.0f, 0.5f, 0.0f}, {6.0f, 1.0f, 6.0f});
        Rigidbody* first = Ball("first", {-1.0f, 1.0f, 0.0f});
        Rigidbody* second = Ball("second", {1.0f, 1.0f, 0.0f});
        GameObject& actor = c.onFloor ? *floor : first->gameObject();
        actor.AddComponent<OnFirstContact>(c.action);
        zone->AddComponent<OnFirstContact>(c.action);
        // Held through Ref rather than raw pointers, since an action may already have destroyed
        // some of these objects by the time the cleanup loop reaches them.
        std::vector<Ref<GameObject>> made{floor, zone, &first->gameObject(), &second->gameObject()};
        // Nothing is asserted inside the loop: a case passes by running to its end, and the
        // landing after the loop shows that the world still simulates.
        Run(2.0f);
        for (const Ref<GameObject>& object : made) Destroy(object.get());
        runtime.Frame(kFrame);
    }
    // Still a working world afterwards.
    Ground();
    Rigidbody* ball = Ball("ball", {0.0f, 1.0f, 0.0f});
    Run(1.0f);
    EXPECT_NEAR(ball->transform().position().y, 0.3f, 0.02f);
}

}  // namespace
