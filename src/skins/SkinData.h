#pragma once

#include <memory>

#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture.h"

// One ball skin, authored as content and never changed at run time.
class SkinData {
public:
    SkinData(int price, SpritePtr icon, TexturePtr texture, Vec2 textureScale)
        : price(price), icon(std::move(icon)), texture(std::move(texture)), textureScale(textureScale) {}

    // Coins; 1 means one completed rewarded video unlocks it instead.
    int Price() const { return price; }
    const SpritePtr& Icon() const { return icon; }
    const TexturePtr& Texture() const { return texture; }
    Vec2 TextureScale() const { return textureScale; }

private:
    int price = 0;
    SpritePtr icon;
    TexturePtr texture;
    Vec2 textureScale{1.0f, 1.0f};
};

using SkinDataPtr = std::shared_ptr<const SkinData>;
