#include "platform/physics/RestingBodies.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/physics/BulletMath.h"
#include "platform/physics/MotionTracker.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/TransformSync.h"
#include "platform/runtime/Transform.h"

namespace {

// Bodies that touch a waking one wake with it, so a stack comes back as a whole.
constexpr float kTouchDistance = 0.05f;
// How closely a surface must follow a parked body's parent to count as moving with it.
constexpr float kSameSpeed = 0.01f;
constexpr float kSameTurn = 0.01f;

bool Overlap(const btVector3& lowA, const btVector3& highA, const btVector3& lowB, const btVector3& highB) {
    return lowA.x() <= highB.x() && lowB.x() <= highA.x() && lowA.y() <= highB.y() && lowB.y() <= highA.y() &&
           lowA.z() <= highB.z() && lowB.z() <= highA.z();
}

}  // namespace

RestingBodies::RestingBodies(btDiscreteDynamicsWorld& world, MotionTracker& tracker, float wakeDistance, int restSteps,
                             float stepSeconds)
    : world_(world), tracker_(tracker), wakeDistance_(wakeDistance), restSteps_(restSteps), stepSeconds_(stepSeconds) {}

RestingBodies::~RestingBodies() = default;

void RestingBodies::BeforeStep(std::vector<PhysicsBody*>& awake, const std::vector<Bounds>& surfaces) {
    DriveCarriers();
    for (PhysicsBody* body : ChooseWaking(Movers(awake, wakeDistance_), surfaces)) {
        Wake(*body);
        awake.push_back(body);
    }
    DropEmptyCarriers();
}

void RestingBodies::DriveCarriers() {
    for (const std::unique_ptr<Carrier>& carrier : carriers_) {
        if (carrier->alive()) {
            const MotionTracker::Tracked& tracked = tracker_.Track(carrier->parent());
            carrier->Drive(tracked.pose, tracked.motion, stepSeconds_);
        } else {
            carrier->ForEachParked([this](PhysicsBody& body, const btVector3&, const btVector3&) { Wake(body); });
        }
    }
}

std::vector<RestingBodies::Bounds> RestingBodies::Movers(const std::vector<PhysicsBody*>& awake, float reach) const {
    std::vector<Bounds> movers;
    btVector3 margin(reach, reach, reach);
    for (PhysicsBody* body : awake) {
        if (IsStill(*body)) continue;
        Bounds bounds{body, {}, {}};
        body->bullet().getAabb(bounds.low, bounds.high);
        movers.push_back({body, bounds.low - margin, bounds.high + margin});
    }
    return movers;
}

std::vector<PhysicsBody*> RestingBodies::ChooseWaking(const std::vector<Bounds>& movers,
                                                      const std::vector<Bounds>& surfaces) {
    std::vector<Bounds> waking;
    std::vector<Bounds> staying;
    for (const std::unique_ptr<Carrier>& carrier : carriers_) {
        const Transform& parent = carrier->parent();
        carrier->ForEachParked([&](PhysicsBody& body, const btVector3& low, const btVector3& high) {
            Bounds parked{&body, low, high};
            bool movedByCode = body.owner().version() != body.sync().writtenVersion || body.owner().parent() != &parent;
            bool approached = std::any_of(movers.begin(), movers.end(),
                                          [&](const Bounds& m) { return Overlap(low, high, m.low, m.high); });
            bool wake = movedByCode || approached || SupportShifts(*carrier, parked, surfaces);
            (wake ? waking : staying).push_back(parked);
        });
    }
    btVector3 touch(kTouchDistance, kTouchDistance, kTouchDistance);
    for (size_t i = 0; i < waking.size(); ++i) {
        btVector3 low = waking[i].low - touch;
        btVector3 high = waking[i].high + touch;
        for (auto it = staying.begin(); it != staying.end();) {
            if (Overlap(low, high, it->low, it->high)) {
                waking.push_back(*it);
                it = staying.erase(it);
            } else {
                ++it;
            }
        }
    }
    std::vector<PhysicsBody*> bodies;
    for (const Bounds& bounds : waking) bodies.push_back(bounds.body);
    return bodies;
}

// A surface that moves with the parent carries the body as its carrier does; one that moves
// any other way, or stops while the parent moves, leaves it where it would not rest.
bool RestingBodies::SupportShifts(const Carrier& carrier, const Bounds& parked, const std::vector<Bounds>& surfaces) {
    btVector3 touch(kTouchDistance, kTouchDistance, kTouchDistance);
    Vec3 centre = FromBullet((parked.low + parked.high) * 0.5f);
    for (const Bounds& surface : surfaces) {
        if (!Overlap(parked.low - touch, parked.high + touch, surface.low, surface.high)) continue;
        const FrameMotion& motion = tracker_.Track(surface.body->owner()).motion;
        if (Length(motion.angular - carrier.motion().angular) > kSameTurn ||
            Length(motion.VelocityAt(centre) - carrier.motion().VelocityAt(centre)) > kSameSpeed) {
            return true;
        }
    }
    return false;
}

void RestingBodies::AfterStep(const std::vector<PhysicsBody*>& awake) {
    std::vector<PhysicsBody*> ready;
    for (PhysicsBody* body : awake) {
        if (body->sync().stillSteps >= restSteps_ && body->owner().parent() != nullptr) ready.push_back(body);
    }
    if (ready.empty()) return;
    std::vector<Bounds> movers = Movers(awake, wakeDistance_);
    for (PhysicsBody* body : ready) {
        btVector3 low;
        btVector3 high;
        body->bullet().getAabb(low, high);
        bool near = std::any_of(movers.begin(), movers.end(),
                                [&](const Bounds& m) { return Overlap(low, high, m.low, m.high); });
        if (!near) Park(*body);
    }
}

void RestingBodies::Park(PhysicsBody& body) {
    const Transform& parent = *body.owner().parent();
    Carrier& carrier = CarrierFor(parent);
    btTransform inParent = ToBullet(tracker_.Track(parent).pose).inverse() * ToBullet(WorldPose(body.owner()));
    body.SetInWorld(false);
    carrier.Park(body, inParent);
    body.sync().carrier = &carrier;
}

Carrier& RestingBodies::CarrierFor(const Transform& parent) {
    for (const std::unique_ptr<Carrier>& carrier : carriers_) {
        if (&carrier->parent() == &parent && carrier->alive()) return *carrier;
    }
    carriers_.push_back(std::make_unique<Carrier>(world_, parent));
    const MotionTracker::Tracked& tracked = tracker_.Track(parent);
    carriers_.back()->Drive(tracked.pose, tracked.motion, stepSeconds_);
    return *carriers_.back();
}

void RestingBodies::Wake(PhysicsBody& body) {
    BodySync& sync = body.sync();
    Carrier& carrier = *sync.carrier;
    carrier.Release(body);
    sync.carrier = nullptr;
    Pose pose = WorldPose(body.owner());
    if (pose.scale == body.builtScale()) {
        body.SetPose(pose);
        body.SetInWorld(true);
    } else {
        body.Rebuild();
    }
    sync.carrierLinear = carrier.motion().VelocityAt(body.origin());
    sync.carrierAngular = carrier.motion().angular;
    body.SetRelativeVelocity({}, {});
    sync.linearBefore = sync.carrierLinear;
    sync.angularBefore = sync.carrierAngular;
    sync.stillSteps = 0;
}

void RestingBodies::WakeTouching(const PhysicsBody& surface) {
    btVector3 touch(kTouchDistance, kTouchDistance, kTouchDistance);
    btVector3 low;
    btVector3 high;
    surface.bullet().getAabb(low, high);
    for (const std::unique_ptr<Carrier>& carrier : carriers_) {
        carrier->ForEachParked([&](PhysicsBody& body, const btVector3& bodyLow, const btVector3& bodyHigh) {
            if (Overlap(bodyLow - touch, bodyHigh + touch, low, high)) Wake(body);
        });
    }
}

void RestingBodies::Forget(PhysicsBody& body) {
    if (!body.parked()) return;
    body.sync().carrier->Release(body);
    body.sync().carrier = nullptr;
}

void RestingBodies::DropEmptyCarriers() {
    carriers_.erase(std::remove_if(carriers_.begin(), carriers_.end(),
                                   [](const std::unique_ptr<Carrier>& carrier) { return carrier->empty(); }),
                    carriers_.end());
}
