#pragma once

#include <memory>
#include <string>

#include "platform/graphics/Texture.h"

// What a renderer draws a mesh with. Copy it to give one object its own look.
struct Material {
    std::string name;
    Color color;
    TexturePtr mainTexture;
    Vec2 mainTextureScale{1.0f, 1.0f};
    Vec2 mainTextureOffset{0.0f, 0.0f};
    float specular = 0.25f;
    bool unlit = false;
};

using MaterialPtr = std::shared_ptr<Material>;
