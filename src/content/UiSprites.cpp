#include "content/UiSprites.h"

#include "platform/graphics/Texture.h"

SpritePtr ColouredPanelSprite(Color color, float cornerRadius) {
    constexpr int kSide = 4;
    std::shared_ptr<Texture> texture = Texture::Make("panel", kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) texture->SetPixel(x, y, color);
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = texture;
    sprite->cornerRadius = cornerRadius;
    return sprite;
}
