#pragma once

#include "platform/runtime/Math.h"

#include <cstdint>
#include <vector>

// uv (0, 0) is the top-left of an image, as its rows are stored.
struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

// Triangles wind counter-clockwise seen from the side their normals face.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};
