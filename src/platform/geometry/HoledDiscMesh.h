#pragma once

#include "platform/geometry/HoledDisc.h"
#include "platform/geometry/MeshData.h"

// The platform as a solid slab: top and bottom faces, outer wall, a wall round each hole and
// the rim ring on the outer edge. The top face's uv spans the disc once.
MeshData MakeHoledDiscMesh(const HoledDisc& disc);
