#pragma once

#include <memory>

#include "platform/graphics/Texture.h"

// A picture for the UI: a texture and the part of it to show (uv 0..1, top-left origin).
struct Sprite {
    TexturePtr texture;
    Vec2 uvMin{0.0f, 0.0f};
    Vec2 uvMax{1.0f, 1.0f};
    // Corner radius in reference pixels for generated rounded panels; 0 for none.
    float cornerRadius = 0.0f;
    // Reference pixels: above 0, only a band this wide inside the edge is drawn, a ring.
    float ringWidth = 0.0f;
};

using SpritePtr = std::shared_ptr<const Sprite>;
