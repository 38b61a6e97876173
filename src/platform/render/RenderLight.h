#pragma once

#include "platform/runtime/Math.h"

// The scene's one directional light.
struct RenderLight {
    // The way the light travels.
    Vec3 direction{-0.35f, -1.0f, -0.45f};
    Color color{0.8f, 0.8f, 0.78f, 1.0f};
    Color ambient{0.42f, 0.42f, 0.46f, 1.0f};
    float shininess = 32.0f;
};
