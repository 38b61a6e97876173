#pragma once

#include "platform/render/RenderHandle.h"
#include "platform/runtime/Math.h"

// How a mesh is shaded: colour times main texture (white when none), uv scaled then offset.
struct RenderMaterial {
    Color color;
    TextureHandle mainTexture;
    Vec2 tiling{1.0f, 1.0f};
    Vec2 offset{0.0f, 0.0f};
    // Strength of the light's highlight.
    float specular = 0.25f;
    // Colour and texture as they are, without light.
    bool unlit = false;
    // Alpha-blended, drawn after every opaque mesh from far to near, without writing depth.
    bool transparent = false;
};
