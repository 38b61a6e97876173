#pragma once

#include <memory>

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

class ColliderShape;
class PhysicsBody;
class PhysicsWorld;
class Rigidbody;

// A shape that takes part in physics, at its object's world scale. Without a Rigidbody on its
// object or a parent it is driven from its Transform: it pushes what it moves into and carries
// what rests on it. A trigger reports overlaps and pushes nothing.
class Collider : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // Combined with the other body's by product, as Bullet does.
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float restitution() const { return restitution_; }
    void SetRestitution(float restitution);
    // The shape's centre in the object's frame, before scale.
    Vec3 center() const { return center_; }
    void SetCenter(Vec3 center);
    Rigidbody* attachedRigidbody() const;

    // The Bullet shape at `scale`; a body moved by physics needs convex shapes.
    virtual std::unique_ptr<ColliderShape> BuildShape(Vec3 scale, bool dynamicBody) const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Subclasses call this when what BuildShape makes has changed.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    PhysicsWorld* world_ = nullptr;
    PhysicsBody* body_ = nullptr;
    bool isTrigger_ = false;
    float friction_ = 0.6f;
    float restitution_ = 0.0f;
    Vec3 center_;
};
