/*
 * Holds the settings of a body and passes changes on to the PhysicsWorld found in OnEnable. Most
 * setters store the value and call Reconfigure, which has the world refresh the body. Velocities
 * go straight to body_ when there is one, and without it the stored values serve as the answer.
 * Everything can therefore be set before the component is enabled.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

namespace {
// Bullet takes a mass of zero to mean a static body, so zero and negative masses are raised to
// this.
constexpr float kMinMass = 1e-4f;
}

void Rigidbody::SetMass(float mass) {
    mass_ = std::max(mass, kMinMass);
    Reconfigure();
}

Vec3 Rigidbody::velocity() const { return body_ != nullptr ? body_->RelativeVelocity() : velocity_; }

Vec3 Rigidbody::angularVelocity() const {
    return body_ != nullptr ? body_->RelativeAngularVelocity() : angularVelocity_;
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    velocity_ = Unlocked(velocity, false);
    if (body_ == nullptr) return;
    // Waking comes first because a parked body is not given a velocity below. A zero velocity
    // leaves it parked, as it is already at rest over its parent.
    if (!(velocity_ == Vec3{})) world_->Wake(*this);
    if (!body_->parked()) body_->SetRelativeVelocity(velocity_, body_->RelativeAngularVelocity());
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    angularVelocity_ = Unlocked(velocity, true);
    if (body_ == nullptr) return;
    if (!(angularVelocity_ == Vec3{})) world_->Wake(*this);
    // The linear part is read back and passed along, so that setting the turn does not disturb it.
    if (!body_->parked()) body_->SetRelativeVelocity(body_->RelativeVelocity(), angularVelocity_);
}

void Rigidbody::SetKinematic(bool kinematic) {
    isKinematic_ = kinematic;
    Reconfigure();
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    Reconfigure();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    // The stored velocities are stripped as well, so a newly locked axis keeps no old motion in
    // them.
    velocity_ = Unlocked(velocity_, false);
    angularVelocity_ = Unlocked(angularVelocity_, true);
    Reconfigure();
}

// Needs no Reconfigure: SyncBeforeStep reads both drags afresh at each step.
void Rigidbody::SetDrag(float drag) { drag_ = std::max(drag, 0.0f); }

void Rigidbody::SetAngularDrag(float drag) { angularDrag_ = std::max(drag, 0.0f); }

void Rigidbody::SetSweptSphereRadius(float radius) {
    sweptSphereRadius_ = std::max(radius, 0.0f);
    Reconfigure();
}

bool Rigidbody::IsSleeping() const { return body_ != nullptr && body_->parked(); }

void Rigidbody::OnEnable() {
    world_ = Service<PhysicsWorld>();
    if (world_ == nullptr) {
        Log::Warning("physics", "no physics world: '{}' will not move", gameObject().name);
        return;
    }
    world_->Add(*this);
}

void Rigidbody::OnDisable() {
    if (world_ != nullptr) world_->Remove(*this);
    world_ = nullptr;
}

// Each axis is judged alone: with only FreezePositionX set, a velocity of (3, 1, 0) becomes (0, 1,
// 0).
Vec3 Rigidbody::Unlocked(Vec3 velocity, bool angular) const {
    RigidbodyConstraints x = angular ? RigidbodyConstraints::FreezeRotationX : RigidbodyConstraints::FreezePositionX;
    RigidbodyConstraints y = angular ? RigidbodyConstraints::FreezeRotationY : RigidbodyConstraints::FreezePositionY;
    RigidbodyConstraints z = angular ? RigidbodyConstraints::FreezeRotationZ : RigidbodyConstraints::FreezePositionZ;
    return {HasAll(constraints_, x) ? 0.0f : velocity.x, HasAll(constraints_, y) ? 0.0f : velocity.y,
            HasAll(constraints_, z) ? 0.0f : velocity.z};
}

void Rigidbody::Reconfigure() {
    if (world_ != nullptr) world_->Refresh(*this);
}
