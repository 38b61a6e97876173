#pragma once

#include "platform/geometry/MeshData.h"

// Meshes centred on the origin.
MeshData MakeSphere(float radius, int slices, int stacks);
MeshData MakeBox(Vec3 size);
// Upright along y, from -height / 2 to height / 2, with both caps.
MeshData MakeCylinder(float radius, float height, int segments);
// A flat rectangle in x and z, facing up.
MeshData MakePlane(Vec2 size);
// A flat ring in x and z between the two radii, facing up.
MeshData MakeFlatRing(float innerRadius, float outerRadius, int segments);
