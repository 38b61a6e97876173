#pragma once

#include <vector>

#include "platform/physics/Collider.h"

// A solid made of convex hulls, each a list of points in the object's frame (a platform cut
// into convex prisms). Each hull is its points' convex hull; their order does not matter.
class ConvexCompoundCollider : public Collider {
public:
    const std::vector<std::vector<Vec3>>& hulls() const { return hulls_; }
    void SetHulls(std::vector<std::vector<Vec3>> hulls);

    std::unique_ptr<ColliderShape> BuildShape(Vec3 scale, bool dynamicBody) const override;

private:
    std::vector<std::vector<Vec3>> hulls_;
};
