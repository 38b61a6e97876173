#pragma once

#include <memory>

#include "platform/geometry/MeshData.h"
#include "platform/graphics/Material.h"
#include "platform/ui/Graphic.h"

// A 3D mesh shown lit in its widget's rect, over what its canvas drew before it: a turning
// preview in a dialog. `meshSize` mesh units span the rect's smaller side; the object's own
// rotation turns the mesh in 3D, so it stays whole seen from any side. Masks do not clip it, and
// it takes no taps.
class UiModel : public Graphic {
public:
    UiModel() { raycastTarget = false; }

    std::shared_ptr<const MeshData> mesh;
    MaterialPtr material;
    float meshSize = 1.0f;

    // Mesh space to screen pixels from the lower-left corner, y up, z toward the viewer, as the
    // widget sits on screen now.
    Mat4 MeshToScreen() const;
};
