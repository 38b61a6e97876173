#pragma once

#include "platform/physics/Collider.h"

class SphereCollider : public Collider {
public:
    // Before scale; the largest axis of the object's scale applies.
    float radius() const { return radius_; }
    void SetRadius(float radius);

    std::unique_ptr<ColliderShape> BuildShape(Vec3 scale, bool dynamicBody) const override;

private:
    float radius_ = 0.5f;
};
