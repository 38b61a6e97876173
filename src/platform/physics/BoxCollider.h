#pragma once

#include "platform/physics/Collider.h"

class BoxCollider : public Collider {
public:
    // Edge lengths in the object's frame, before scale.
    Vec3 size() const { return size_; }
    void SetSize(Vec3 size);

    std::unique_ptr<ColliderShape> BuildShape(Vec3 scale, bool dynamicBody) const override;

private:
    Vec3 size_{1.0f, 1.0f, 1.0f};
};
