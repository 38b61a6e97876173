#pragma once

#include "platform/physics/RigidbodyConstraints.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

class PhysicsBody;
class PhysicsWorld;

// A body moved by physics. Its colliders are those on its object and on children without a
// Rigidbody of their own. Velocities are relative to the object the body is parented under
// (the world velocity when that does not move), so a body riding a turning platform keeps
// what game code sets as its own motion over the platform.
class Rigidbody : public Component {
public:
    float mass() const { return mass_; }
    void SetMass(float mass);
    Vec3 velocity() const;
    void SetVelocity(Vec3 velocity);
    // Radians per second, world axes.
    Vec3 angularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    // Driven from its Transform by code instead of by forces.
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);
    // Damping per second: each step the velocity is divided by (1 + drag * step).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    // Continuous collision: in a step that moves it farther than this radius, the body is swept
    // along its path as a sphere of this radius and stops where that sphere meets a solid, so a
    // fast body cannot pass through a thin one. 0 (the default) leaves it to the discrete step.
    float sweptSphereRadius() const { return sweptSphereRadius_; }
    void SetSweptSphereRadius(float radius);
    // Resting on its parent, carried outside the simulation until something comes near.
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

    // Velocities with the locked axes taken out.
    Vec3 Unlocked(Vec3 velocity, bool angular) const;

private:
    friend class PhysicsWorld;

    void Reconfigure();

    PhysicsWorld* world_ = nullptr;
    PhysicsBody* body_ = nullptr;
    float mass_ = 1.0f;
    Vec3 velocity_;
    Vec3 angularVelocity_;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float sweptSphereRadius_ = 0.0f;
};
