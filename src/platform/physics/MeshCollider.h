#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/Collider.h"

// A triangle mesh in the object's frame. On a body moved by physics it collides as the convex
// hull of its vertices.
class MeshCollider : public Collider {
public:
    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    void SetMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices);

    std::unique_ptr<ColliderShape> BuildShape(Vec3 scale, bool dynamicBody) const override;

private:
    std::vector<Vec3> vertices_;
    std::vector<std::uint32_t> indices_;
};
