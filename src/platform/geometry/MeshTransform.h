#pragma once

#include "platform/geometry/MeshData.h"

// The mesh moved into another frame, e.g. a z-up one: positions through the matrix, normals
// through its cofactors so that they stay true under any scale. A mirroring matrix also turns
// the triangles round so that they keep facing outward.
MeshData Transformed(const MeshData& mesh, const Mat4& transform);
