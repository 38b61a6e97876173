/*
 * Makes sprites whose colours are in their pixels, so the image showing them needs no tint. The
 * panel is a flat texture rounded by the sprite's corner radius, while the switch is painted pixel
 * by pixel, its edges smoothed by counting samples.
 */
#include "content/UiSprites.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/Texture.h"

SpritePtr ColouredPanelSprite(Color color, float cornerRadius) {
    // Every pixel is the same colour, so a tiny texture serves a panel of any size.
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

SpritePtr SwitchSprite(bool on, Color track) {
    static constexpr int kHeight = 64;
    static constexpr int kWidth = 2 * kHeight;
    static constexpr int kSamples = 4;
    static constexpr float kRadius = kHeight * 0.5f;
    static constexpr float kKnob = kRadius - 6.0f;
    const Vec2 knob{on ? kWidth - kRadius : kRadius, kRadius};
    // Captured by value, since the texture may run this after the function has returned.
    auto paint = [knob, track](Texture& texture) {
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                int inTrack = 0;
                int inKnob = 0;
                for (int sy = 0; sy < kSamples; ++sy) {
                    for (int sx = 0; sx < kSamples; ++sx) {
                        Vec2 p{static_cast<float>(x) + (sx + 0.5f) / kSamples,
                               static_cast<float>(y) + (sy + 0.5f) / kSamples};
                        // The track is a capsule between the two knob places.
                        float along = std::clamp(p.x, kRadius, kWidth - kRadius);
                        if (Length(p - Vec2{along, kRadius}) <= kRadius) ++inTrack;
                        if (Length(p - knob) <= kKnob) ++inKnob;
                    }
                }
                float total = kSamples * kSamples;
                float knobShare = static_cast<float>(inKnob) / total;
                // The knob's share is taken of the samples inside the track, not of all 16, so the
                // empty outside never tints the rim. With 16 in the track and 4 in the knob the
                // colour is a quarter white; with none in the track the guard avoids dividing by
                // zero.
                Color colour =
                    Lerp(track, Color{1.0f, 1.0f, 1.0f, 1.0f}, inTrack > 0 ? knobShare * total / inTrack : 0.0f);
                // Coverage replaces the alpha of `track`: 8 of 16 samples inside give 0.5.
                colour.a = static_cast<float>(inTrack) / total;
                texture.SetPixel(x, y, colour);
            }
        }
    };
    std::shared_ptr<Texture> texture = Texture::Deferred(on ? "switch on" : "switch off", kWidth, kHeight, paint);
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = texture;
    return sprite;
}
