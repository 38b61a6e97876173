/*
 * Draws the window icon by evaluating a small picture at points instead of loading an image.
 * GameIcon takes a grid of sample points in each pixel and asks At for the colour there. It
 * averages the points that fall inside the icon and turns their share into alpha, which smooths
 * the rounded corners. At paints its shapes from back to front, so a later shape covers or darkens
 * the earlier ones.
 */
#include "content/GameIcon.h"

#include <cmath>
#include <optional>

#include "content/Palette.h"

namespace {

// Samples along each side of a pixel, so 16 per pixel; the cost grows with the square of this.
constexpr int kSamples = 4;

// Points are in the icon's square, 0..1 both ways, y down.
bool InEllipse(Vec2 p, Vec2 centre, Vec2 radii) {
    Vec2 d{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y};
    return d.x * d.x + d.y * d.y <= 1.0f;
}

// Clamps the point to the inner square and measures the distance to it. With radius 0.2, (0.05,
// 0.5) is 0.15 away and inside, while (0.05, 0.05) is about 0.21 away and cut off by the corner.
bool InRoundedSquare(Vec2 p, float radius) {
    Vec2 nearest{std::fmin(std::fmax(p.x, radius), 1.0f - radius), std::fmin(std::fmax(p.y, radius), 1.0f - radius)};
    return Length(p - nearest) <= radius;
}

Color Scaled(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a}; }

// The colour at a point, or none outside the icon.
std::optional<Color> At(Vec2 p) {
    if (!InRoundedSquare(p, 0.2f)) return std::nullopt;
    Color colour = Lerp(palette::kSky, Scaled(palette::kSky, 0.7f), p.y);
    const Vec2 disc{0.5f, 0.66f};
    const Vec2 radii{0.42f, 0.15f};
    // The same ellipse, 0.06 lower and darker, goes first; the part the top disc leaves uncovered
    // reads as the platform's edge.
    if (InEllipse(p, disc + Vec2{0.0f, 0.06f}, radii)) colour = Scaled(palette::kPlatforms[0], 0.72f);
    if (InEllipse(p, disc, radii)) colour = palette::kPlatforms[0];
    if (InEllipse(p, {0.66f, 0.66f}, {0.11f, 0.045f})) colour = Scaled(palette::kSky, 0.55f);
    const Vec2 ball{0.42f, 0.46f};
    const float radius = 0.16f;
    // The shadow darkens whatever colour is already there, so it falls on platform and hole alike
    // and must come after both.
    if (InEllipse(p, ball + Vec2{0.02f, 0.17f}, {0.13f, 0.035f})) colour = Scaled(colour, 0.7f);
    if (Length(p - ball) <= radius) {
        // Lit from the top left.
        Vec2 light = ball + Vec2{-0.06f, -0.06f};
        // Full brightness at the light point, falling with distance. The farthest point of the
        // ball is about 0.245 from it, which gives a shade near 0.57.
        float shade = 1.0f - 0.45f * Clamp01(Length(p - light) / (radius * 1.6f));
        colour = Scaled(palette::kBall, shade);
    }
    colour.a = 1.0f;
    return colour;
}

}  // namespace

RgbaImage GameIcon(int side) {
    RgbaImage icon{side, side, std::vector<std::uint8_t>(static_cast<size_t>(side) * side * 4, 0)};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            Color sum{0.0f, 0.0f, 0.0f, 0.0f};
            int covered = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at the centres of their cells, at 0.125, 0.375, 0.625 and 0.875
                    // of a pixel.
                    Vec2 p{(x + (sx + 0.5f) / kSamples) / side, (y + (sy + 0.5f) / kSamples) / side};
                    std::optional<Color> c = At(p);
                    if (!c) continue;
                    sum = {sum.r + c->r, sum.g + c->g, sum.b + c->b, 0.0f};
                    ++covered;
                }
            }
            size_t i = (static_cast<size_t>(y) * side + x) * 4;
            // The colour is divided by the covered samples, not by all 16, so edge pixels keep
            // their full colour and only alpha drops. With 4 samples covered, alpha is 0.25 and is
            // stored as 64. A pixel with none stays at zero without a division by zero.
            float share = covered > 0 ? 1.0f / static_cast<float>(covered) : 0.0f;
            const float channels[4] = {sum.r * share, sum.g * share, sum.b * share,
                                       static_cast<float>(covered) / (kSamples * kSamples)};
            for (int k = 0; k < 4; ++k) icon.pixels[i + k] = static_cast<std::uint8_t>(Clamp01(channels[k]) * 255.0f + 0.5f);
        }
    }
    return icon;
}
