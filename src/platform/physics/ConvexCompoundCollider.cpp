/*
 * Keeps the hulls unscaled and scales a copy for each shape it builds, so the stored points can
 * serve again when the scale changes.
 */
#include "platform/physics/ConvexCompoundCollider.h"

#include "platform/physics/ColliderShape.h"

void ConvexCompoundCollider::SetHulls(std::vector<std::vector<Vec3>> hulls) {
    hulls_ = std::move(hulls);
    ShapeChanged();
}

std::unique_ptr<ColliderShape> ConvexCompoundCollider::BuildShape(Vec3 scale, bool dynamicBody) const {
    std::vector<std::vector<Vec3>> scaled = hulls_;
    for (std::vector<Vec3>& hull : scaled) {
        for (Vec3& point : hull) point = Scale(point, scale);
    }
    return ColliderShape::Hulls(scaled);
}
