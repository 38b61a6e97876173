/*
 * Stores a triangle mesh unscaled and builds a collision shape from a scaled copy.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/physics/ColliderShape.h"

void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    ShapeChanged();
}

std::unique_ptr<ColliderShape> MeshCollider::BuildShape(Vec3 scale, bool dynamicBody) const {
    std::vector<Vec3> scaled;
    scaled.reserve(vertices_.size());
    for (Vec3 v : vertices_) scaled.push_back(Scale(v, scale));
    // The indices go unused here, so hollows in the mesh are filled in.
    if (dynamicBody) return ColliderShape::Hulls({scaled});
    return ColliderShape::TriangleMesh(scaled, indices_);
}
