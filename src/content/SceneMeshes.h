#pragma once

#include <memory>

#include "platform/geometry/HoledDisc.h"
#include "platform/geometry/MeshData.h"
#include "platform/graphics/Material.h"

// Meshes and materials shared by every copy of a template, made once.
class SceneMeshes {
public:
    static std::shared_ptr<const MeshData> Disc(const HoledDisc& disc);
    static std::shared_ptr<const MeshData> UnitBox();
    static std::shared_ptr<const MeshData> Ball();
    static std::shared_ptr<const MeshData> PlayerRing();
    static std::shared_ptr<const MeshData> PlayerRingEdge();
    static MaterialPtr CubeMaterial();
};
