#pragma once

#include <memory>

#include "platform/geometry/MeshData.h"
#include "platform/graphics/Material.h"
#include "platform/runtime/Component.h"

// Draws a mesh at its object's transform. Meshes are shared, immutable data; the material may
// be shared too (sharedMaterial) or copied for this object alone (material()).
class MeshRenderer : public Component {
public:
    std::shared_ptr<const MeshData> mesh;
    MaterialPtr sharedMaterial;
    // A soft round shadow straight below the object, of this radius; 0 for none.
    float blobShadowRadius = 0.0f;
    // A stretch along the world's axes about the object's position, for the look alone (a ball
    // squashed by a landing): the body and its colliders keep their size.
    Vec3 squash{1.0f, 1.0f, 1.0f};

    // This renderer's own material, copied from the shared one on first use.
    Material& material();

private:
    bool ownsMaterial_ = false;
};
