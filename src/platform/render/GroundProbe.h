#pragma once

#include "platform/geometry/MeshData.h"
#include "platform/runtime/Math.h"

#include <optional>
#include <vector>

class Transform;

// Finds the drawn surface straight below a point, for blob shadows: a downward ray against the
// triangles of the frame's meshes, the highest first, so that a hole in a platform lets the
// ray through to the one below.
class GroundProbe {
public:
    void Clear() { surfaces_.clear(); }
    // localBounds: the mesh's own box, {min, max}.
    void Add(const MeshData& mesh, const Transform& transform, const std::pair<Vec3, Vec3>& localBounds);
    // The first point hit going down from `from`, ignoring the surfaces of `self`.
    std::optional<Vec3> Below(Vec3 from, const Transform* self);

private:
    struct Surface {
        const MeshData* mesh = nullptr;
        const Transform* transform = nullptr;
        Vec3 low;
        Vec3 high;
    };

    std::vector<Surface> surfaces_;
    bool sorted_ = false;
};

// The smallest box holding every vertex, {min, max}.
std::pair<Vec3, Vec3> MeshBounds(const MeshData& mesh);
