#include "platform/graphics/Shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr int kCell = 128;
constexpr int kColumns = 4;
constexpr int kRows = 4;
// Transparent border inside each cell, so that filtering and smaller mip levels never pick up
// a neighbour.
constexpr int kMargin = 4;
// Samples per pixel along each axis, for smooth edges.
constexpr int kSamples = 4;
// The white cell's uv stay this far inside it, where filtering sees only white.
constexpr int kWhiteInset = 16;

const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// Deep enough that the coin's rim stands out on white at 3:1.
const Color kDarkGold{0.64f, 0.40f, 0.04f, 1.0f};
const Color kGold{1.0f, 0.80f, 0.22f, 1.0f};
const Color kRim{0.14f, 0.15f, 0.22f, 1.0f};

// Points are in the cell's drawing square, -1..1 on both axes, y up. A shape is a test and a box
// round it: samples outside the box skip the test.
struct Inside {
    Inside(std::function<bool(Vec2)> shapeTest, Vec2 centre, Vec2 reach)
        : test(std::move(shapeTest)), low(centre - reach - kSlack), high(centre + reach + kSlack) {}
    Inside(std::function<bool(Vec2)> shapeTest, const std::vector<Vec2>& points) : test(std::move(shapeTest)) {
        for (Vec2 point : points) {
            low = {std::min(low.x, point.x - kSlack.x), std::min(low.y, point.y - kSlack.y)};
            high = {std::max(high.x, point.x + kSlack.x), std::max(high.y, point.y + kSlack.y)};
        }
    }
    bool operator()(Vec2 p) const { return p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y && test(p); }

    // The box is a little wider than the shape, so that no rounding in a test can reach past it.
    static constexpr Vec2 kSlack{1e-3f, 1e-3f};
    std::function<bool(Vec2)> test;
    Vec2 low{1e9f, 1e9f};
    Vec2 high{-1e9f, -1e9f};
};

struct Layer {
    Inside inside;
    Color color = kWhite;
    // Cuts away what the earlier layers drew.
    bool erase = false;
};


Inside Disc(Vec2 centre, float radius) {
    return {[=](Vec2 p) { return Length(p - centre) <= radius; }, centre, {radius, radius}};
}

// A turn by a fixed angle, its sine and cosine worked out once rather than at every sample.
struct Turn {
    explicit Turn(float degrees) : c(std::cos(degrees * kDegToRad)), s(std::sin(degrees * kDegToRad)) {}
    Vec2 operator()(Vec2 p) const { return {p.x * c - p.y * s, p.x * s + p.y * c}; }
    float c;
    float s;
};

Inside Ellipse(Vec2 centre, Vec2 radii, float degrees) {
    float reach = std::max(radii.x, radii.y);
    return {[=, back = Turn(-degrees)](Vec2 p) {
                Vec2 q = back(p - centre);
                return (q.x * q.x) / (radii.x * radii.x) + (q.y * q.y) / (radii.y * radii.y) <= 1.0f;
            },
            centre, {reach, reach}};
}

Inside Box(Vec2 centre, Vec2 half, float degrees) {
    float reach = Length(half);
    return {[=, back = Turn(-degrees)](Vec2 p) {
                Vec2 q = back(p - centre);
                return std::abs(q.x) <= half.x && std::abs(q.y) <= half.y;
            },
            centre, {reach, reach}};
}

// A thick arc about centre, from -halfAngle to +halfAngle degrees around the +x axis.
Inside Arc(Vec2 centre, float innerRadius, float outerRadius, float halfAngle) {
    return {[=](Vec2 p) {
                Vec2 d = p - centre;
                float r = Length(d);
                float angle = std::atan2(d.y, d.x) / kDegToRad;
                return r >= innerRadius && r <= outerRadius && std::abs(angle) <= halfAngle;
            },
            centre, {outerRadius, outerRadius}};
}

Inside Capsule(Vec2 a, Vec2 b, float radius) {
    return {[=](Vec2 p) {
                Vec2 ab = b - a;
                Vec2 ap = p - a;
                float t = Clamp01((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y));
                return Length(ap - ab * t) <= radius;
            },
            (a + b) * 0.5f, Vec2{std::abs(b.x - a.x) * 0.5f + radius, std::abs(b.y - a.y) * 0.5f + radius}};
}

// Even-odd rule, so any simple outline works.
Inside Polygon(std::vector<Vec2> points) {
    std::vector<Vec2> corners = points;
    return {[points = std::move(points)](Vec2 p) {
                bool inside = false;
                for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                    Vec2 a = points[i];
                    Vec2 b = points[j];
                    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
                        inside = !inside;
                    }
                }
                return inside;
            },
            corners};
}

std::vector<Vec2> StarPoints(float outer, float inner) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        float radius = i % 2 == 0 ? outer : inner;
        float angle = (90.0f + 36.0f * static_cast<float>(i)) * kDegToRad;
        points.push_back({radius * std::cos(angle), radius * std::sin(angle) - 0.06f});
    }
    return points;
}

std::vector<Layer> GearLayers() {
    std::vector<Layer> layers{{Disc({}, 0.62f)}};
    for (int tooth = 0; tooth < 8; ++tooth) {
        float degrees = 45.0f * static_cast<float>(tooth);
        layers.push_back({Box(Turn(degrees)({0.0f, 0.72f}), {0.15f, 0.2f}, degrees)});
    }
    layers.push_back({Disc({}, 0.27f), kWhite, true});
    return layers;
}

std::vector<Layer> SpeakerLayers(bool on) {
    std::vector<Layer> layers{
        {Polygon({{-0.85f, -0.3f}, {-0.45f, -0.3f}, {0.05f, -0.7f}, {0.05f, 0.7f}, {-0.45f, 0.3f}, {-0.85f, 0.3f}})}};
    if (on) {
        layers.push_back({Arc({0.05f, 0.0f}, 0.3f, 0.44f, 48.0f)});
        layers.push_back({Arc({0.05f, 0.0f}, 0.6f, 0.74f, 52.0f)});
    } else {
        layers.push_back({Capsule({0.3f, -0.25f}, {0.8f, 0.25f}, 0.08f)});
        layers.push_back({Capsule({0.3f, 0.25f}, {0.8f, -0.25f}, 0.08f)});
    }
    return layers;
}

std::vector<Layer> MusicLayers(bool on) {
    std::vector<Layer> layers{
        {Ellipse({-0.45f, -0.55f}, {0.28f, 0.2f}, 20.0f)},
        {Ellipse({0.45f, -0.4f}, {0.28f, 0.2f}, 20.0f)},
        {Box({-0.2f, 0.0f}, {0.06f, 0.58f}, 0.0f)},
        {Box({0.7f, 0.15f}, {0.06f, 0.58f}, 0.0f)},
        {Polygon({{-0.26f, 0.58f}, {0.76f, 0.73f}, {0.76f, 0.48f}, {-0.26f, 0.33f}})},
    };
    if (!on) {
        // A gap round the stroke keeps it readable across the note.
        layers.push_back({Capsule({-0.85f, 0.85f}, {0.85f, -0.85f}, 0.17f), kWhite, true});
        layers.push_back({Capsule({-0.85f, 0.85f}, {0.85f, -0.85f}, 0.08f)});
    }
    return layers;
}

std::vector<Layer> PencilLayers() {
    const Vec2 centre{0.14f, 0.14f};
    return {{Box(centre, {0.2f, 0.58f}, -45.0f)},
            {Polygon({{-0.40f, -0.13f}, {-0.13f, -0.40f}, {-0.70f, -0.70f}})},
            // The band between the body and the cap.
            {Box({0.40f, 0.40f}, {0.21f, 0.045f}, 45.0f), kWhite, true}};
}

// A finger pointing up from a closed hand: rimmed shapes first, the white hand over them.
std::vector<Layer> HandLayers() {
    struct Part {
        Vec2 a;
        Vec2 b;
        float radius;
    };
    const Part parts[] = {{{-0.08f, -0.12f}, {-0.08f, 0.74f}, 0.14f}, {{0.0f, -0.5f}, {0.22f, -0.5f}, 0.36f},
                          {{0.2f, -0.08f}, {0.2f, 0.08f}, 0.13f},     {{0.44f, -0.14f}, {0.44f, 0.0f}, 0.12f},
                          {{-0.34f, -0.42f}, {-0.6f, -0.16f}, 0.12f}};
    std::vector<Layer> layers;
    for (const Part& part : parts) layers.push_back({Capsule(part.a, part.b, part.radius + 0.09f), kRim});
    for (const Part& part : parts) layers.push_back({Capsule(part.a, part.b, part.radius)});
    return layers;
}

// A film camera: a rounded body, its lens cone to the right, a play mark cut out of the body.
std::vector<Layer> VideoLayers() {
    const Vec2 centre{-0.18f, 0.0f};
    const Vec2 half{0.62f, 0.46f};
    const float round = 0.18f;
    std::vector<Layer> layers{{Box(centre, {half.x - round, half.y}, 0.0f)},
                              {Box(centre, {half.x, half.y - round}, 0.0f)}};
    for (float sx : {-1.0f, 1.0f}) {
        for (float sy : {-1.0f, 1.0f}) {
            layers.push_back({Disc(centre + Vec2{sx * (half.x - round), sy * (half.y - round)}, round)});
        }
    }
    layers.push_back({Polygon({{0.38f, -0.08f}, {0.95f, -0.42f}, {0.95f, 0.42f}, {0.38f, 0.08f}})});
    layers.push_back({Polygon({{-0.34f, -0.24f}, {0.06f, 0.0f}, {-0.34f, 0.24f}}), kWhite, true});
    return layers;
}

std::vector<Layer> IconLayers(Icon icon) {
    switch (icon) {
        case Icon::Gear:
            return GearLayers();
        case Icon::Coin:
            // The deep rim wide enough to be a good share of the coin: it is what stands out on white.
            return {{Disc({}, 0.92f), kDarkGold},
                    {Disc({}, 0.70f), kGold},
                    {Capsule({0.0f, -0.38f}, {0.0f, 0.38f}, 0.13f), kDarkGold}};
        case Icon::Star:
            return {{Polygon(StarPoints(0.95f, 0.4f))}};
        case Icon::SpeakerOn:
            return SpeakerLayers(true);
        case Icon::SpeakerOff:
            return SpeakerLayers(false);
        case Icon::MusicOn:
            return MusicLayers(true);
        case Icon::MusicOff:
            return MusicLayers(false);
        case Icon::Shirt:
            return {{Polygon({{-0.3f, 0.8f}, {-0.92f, 0.48f}, {-0.7f, 0.02f}, {-0.5f, 0.14f}, {-0.5f, -0.85f},
                              {0.5f, -0.85f}, {0.5f, 0.14f}, {0.7f, 0.02f}, {0.92f, 0.48f}, {0.3f, 0.8f},
                              {0.15f, 0.64f}, {0.0f, 0.6f}, {-0.15f, 0.64f}})}};
        case Icon::Play:
            // Shifted right so that the eye sees it centred.
            return {{Polygon({{-0.45f, -0.8f}, {0.85f, 0.0f}, {-0.45f, 0.8f}})}};
        case Icon::Video: return VideoLayers();
        case Icon::Pencil:
            return PencilLayers();
        case Icon::Hand:
            return HandLayers();
    }
    return {};
}

// Samples each pixel of the cell at (column, row) and writes the average colour and coverage.
// The layer on top at a point; null where none covers it or the top one erases.
const Layer* TopAt(const std::vector<Layer>& layers, Vec2 p) {
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (layer->inside(p)) return layer->erase ? nullptr : &*layer;
    }
    return nullptr;
}

void Paint(Texture& texture, int column, int row, const std::vector<Layer>& layers) {
    const float inner = static_cast<float>(kCell - 2 * kMargin);
    auto sample = [&](int x, int y, int sx, int sy) {
        float u = (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples) / inner;
        float v = (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples) / inner;
        return TopAt(layers, {u * 2.0f - 1.0f, 1.0f - v * 2.0f});
    };
    for (int y = 0; y < kCell - 2 * kMargin; ++y) {
        for (int x = 0; x < kCell - 2 * kMargin; ++x) {
            Color sum{0.0f, 0.0f, 0.0f, 0.0f};
            int covered = 0;
            // Most pixels lie wholly inside or outside every shape: when the outer samples agree,
            // they stand for all of them. Only edge pixels are sampled in full.
            const Layer* corner = sample(x, y, 0, 0);
            bool uniform = sample(x, y, kSamples - 1, 0) == corner && sample(x, y, 0, kSamples - 1) == corner &&
                           sample(x, y, kSamples - 1, kSamples - 1) == corner;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Layer* top = uniform ? corner : sample(x, y, sx, sy);
                    if (top == nullptr) continue;
                    sum = {sum.r + top->color.r, sum.g + top->color.g, sum.b + top->color.b, 0.0f};
                    ++covered;
                }
            }
            // Edge pixels keep the colour of what covers them, so filtering never darkens it.
            float share = covered > 0 ? 1.0f / static_cast<float>(covered) : 0.0f;
            Color pixel{covered > 0 ? sum.r * share : 1.0f, covered > 0 ? sum.g * share : 1.0f,
                        covered > 0 ? sum.b * share : 1.0f,
                        static_cast<float>(covered) / static_cast<float>(kSamples * kSamples)};
            texture.SetPixel(column * kCell + kMargin + x, row * kCell + kMargin + y, pixel);
        }
    }
}

struct Sheet {
    TexturePtr texture;
    SpritePtr circle;
    std::array<SpritePtr, static_cast<size_t>(Icon::Hand) + 1> icons;
};

SpritePtr CellSprite(const TexturePtr& texture, int cell, int inset, float cornerRadius) {
    int column = cell % kColumns;
    int row = cell / kColumns;
    float width = static_cast<float>(texture->width);
    float height = static_cast<float>(texture->height);
    Vec2 uvMin{static_cast<float>(column * kCell + inset) / width, static_cast<float>(row * kCell + inset) / height};
    Vec2 uvMax{static_cast<float>((column + 1) * kCell - inset) / width,
               static_cast<float>((row + 1) * kCell - inset) / height};
    return std::make_shared<const Sprite>(Sprite{texture, uvMin, uvMax, cornerRadius});
}

void PaintSheet(Texture& texture) {
    // Everything starts transparent white; cell 0 stays solid white for panels.
    for (size_t i = 3; i < texture.pixels.size(); i += 4) texture.pixels[i] = 0;
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) texture.SetPixel(x, y, kWhite);
    }
    Paint(texture, 1, 0, {{Disc({}, 1.0f)}});
    for (size_t icon = 0; icon <= static_cast<size_t>(Icon::Hand); ++icon) {
        int cell = static_cast<int>(icon) + 2;
        Paint(texture, cell % kColumns, cell / kColumns, IconLayers(static_cast<Icon>(icon)));
    }
}

Sheet MakeSheet() {
    Sheet sheet;
    sheet.texture = Texture::Deferred("ui shapes", kColumns * kCell, kRows * kCell, PaintSheet);
    sheet.circle = CellSprite(sheet.texture, 1, kMargin, 0.0f);
    for (size_t icon = 0; icon < sheet.icons.size(); ++icon) {
        sheet.icons[icon] = CellSprite(sheet.texture, static_cast<int>(icon) + 2, kMargin, 0.0f);
    }
    return sheet;
}

const Sheet& SharedSheet() {
    static const Sheet sheet = MakeSheet();
    return sheet;
}

}  // namespace

SpritePtr RoundedPanelSprite(float cornerRadius) {
    return CellSprite(SharedSheet().texture, 0, kWhiteInset, std::max(cornerRadius, 0.0f));
}

SpritePtr CircleSprite() { return SharedSheet().circle; }

SpritePtr IconSprite(Icon icon) {
    const auto& icons = SharedSheet().icons;
    size_t index = static_cast<size_t>(icon);
    return index < icons.size() ? icons[index] : icons[0];
}

SpritePtr VerticalGradientSprite(Color top, Color bottom) {
    constexpr int kHeight = 64;
    TexturePtr texture = Texture::Make("ui gradient", 4, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        Color color = Lerp(top, bottom, static_cast<float>(y) / static_cast<float>(kHeight - 1));
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, color);
    }
    // Half a texel in from each end, so that the ends show the exact colours.
    float edge = 0.5f / static_cast<float>(kHeight);
    return std::make_shared<const Sprite>(Sprite{texture, {0.5f / 4.0f, edge}, {3.5f / 4.0f, 1.0f - edge}, 0.0f});
}

TexturePtr ShapesTexture() { return SharedSheet().texture; }
