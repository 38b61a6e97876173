#pragma once

#include <LinearMath/btTransform.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/runtime/Math.h"

class btCollisionShape;
class btTriangleIndexVertexArray;
class Collider;

// The Bullet shapes of one collider, already at the object's world scale, as leaves placed in
// the collider's frame. Leaves carry their collider as user pointer, so a contact tells which
// collider it touched.
class ColliderShape {
public:
    struct Leaf {
        btCollisionShape* shape = nullptr;
        btTransform local = btTransform::getIdentity();
    };

    static std::unique_ptr<ColliderShape> Box(Vec3 halfExtents);
    static std::unique_ptr<ColliderShape> Sphere(float radius);
    // Each hull shrunk by its collision margin, so its faces sit where its points are.
    static std::unique_ptr<ColliderShape> Hulls(const std::vector<std::vector<Vec3>>& hulls);
    static std::unique_ptr<ColliderShape> TriangleMesh(const std::vector<Vec3>& vertices,
                                                       const std::vector<std::uint32_t>& indices);

    ColliderShape();
    ~ColliderShape();
    ColliderShape(const ColliderShape&) = delete;
    ColliderShape& operator=(const ColliderShape&) = delete;

    const std::vector<Leaf>& leaves() const { return leaves_; }
    void Tag(Collider& owner);
    // Moves every leaf by `offset` (the collider's centre and its place on the body).
    void Place(const btTransform& offset);

private:
    void AddLeaf(std::unique_ptr<btCollisionShape> shape);

    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<Leaf> leaves_;
    std::vector<float> meshVertices_;
    std::vector<int> meshIndices_;
    std::unique_ptr<btTriangleIndexVertexArray> mesh_;
};
