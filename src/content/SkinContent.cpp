#include "content/SkinContent.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr int kWidth = 128;
constexpr int kHeight = 64;
// An icon is half the wrap-around picture, square, drawn round: its corner radius is larger than
// any size it is shown at, and a drawn radius never passes half the side.
constexpr int kIconSide = kHeight;
constexpr float kIconRadius = 1000.0f;
// The icons share one picture, so that a screen of them draws in one batch; each cell repeats
// its edge pixels around the icon, so that filtering never reaches a neighbour.
constexpr int kIconBorder = 2;
constexpr int kIconCell = kIconSide + 2 * kIconBorder;
constexpr int kIconColumns = 4;

using Pattern = std::function<Color(float u, float v)>;

Color At(const Pattern& pattern, int x, int y) { return pattern((x + 0.5f) / kWidth, (y + 0.5f) / kHeight); }

// Painted when first drawn, so that only the skins on show take memory, and only until the GPU
// has them.
TexturePtr Paint(const char* name, Pattern pattern) {
    return Texture::Deferred(name, kWidth, kHeight, [pattern = std::move(pattern)](Texture& texture) {
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) texture.SetPixel(x, y, At(pattern, x, y));
        }
    });
}

Color Mix(Color a, Color b, float t) { return Lerp(a, b, Clamp01(t)); }

// The shop's prices, in coins; 1 is one watched video instead. A ladder a player climbs in a few
// rounds at first and in about twenty at the top.
struct SkinSpec {
    const char* name;
    int price;
    Vec2 tiling;
    Pattern pattern;
};

std::vector<SkinSpec> Specs() {
    const Color white{0.96f, 0.96f, 0.96f, 1.0f};
    return {
        {"classic", 0, {1, 1}, [=](float, float) { return white; }},
        {"candy", 100, {2, 1}, [=](float u, float) {
             return std::fmod(u * 8.0f, 1.0f) < 0.5f ? Color{0.93f, 0.2f, 0.3f, 1} : white;
         }},
        {"checker", 150, {1, 1}, [](float u, float v) {
             bool odd = (static_cast<int>(u * 8) + static_cast<int>(v * 4)) % 2 == 1;
             return odd ? Color{0.12f, 0.12f, 0.16f, 1} : Color{0.98f, 0.98f, 0.98f, 1};
         }},
        {"dots", 200, {1, 1}, [](float u, float v) {
             float du = std::fmod(u * 8.0f, 1.0f) - 0.5f;
             float dv = std::fmod(v * 4.0f, 1.0f) - 0.5f;
             return du * du + dv * dv < 0.08f ? Color{1, 1, 1, 1} : Color{0.2f, 0.55f, 0.95f, 1};
         }},
        {"sunset", 1, {1, 1}, [](float, float v) {
             return Mix(Color{1.0f, 0.85f, 0.3f, 1}, Color{0.85f, 0.2f, 0.55f, 1}, v);
         }},
        {"zebra", 300, {1, 1}, [](float u, float v) {
             float wave = std::sin(u * 40.0f + std::sin(v * 9.0f) * 2.0f);
             return wave > 0.2f ? Color{0.08f, 0.08f, 0.08f, 1} : Color{0.97f, 0.97f, 0.97f, 1};
         }},
        {"melon", 400, {1, 1}, [](float u, float) {
             float stripe = std::fmod(u * 12.0f, 1.0f);
             return stripe < 0.35f ? Color{0.12f, 0.45f, 0.16f, 1} : Color{0.35f, 0.75f, 0.3f, 1};
         }},
        {"hoop", 500, {1, 1}, [](float u, float v) {
             bool seam = std::fabs(v - 0.5f) < 0.02f || std::fabs(std::fmod(u * 4.0f, 1.0f) - 0.5f) < 0.03f;
             return seam ? Color{0.15f, 0.08f, 0.05f, 1} : Color{0.95f, 0.5f, 0.15f, 1};
         }},
        {"rainbow", 1, {1, 1}, [](float, float v) {
             const Color bands[] = {{0.95f, 0.25f, 0.3f, 1}, {1.0f, 0.6f, 0.2f, 1}, {1.0f, 0.9f, 0.3f, 1},
                                    {0.35f, 0.85f, 0.4f, 1}, {0.3f, 0.6f, 1.0f, 1},  {0.6f, 0.4f, 0.95f, 1}};
             return bands[std::min(5, static_cast<int>(v * 6.0f))];
         }},
        {"galaxy", 750, {1, 1}, [](float u, float v) {
             float sparkle = std::sin(u * 311.0f) * std::sin(v * 173.0f);
             Color deep = Mix(Color{0.1f, 0.05f, 0.3f, 1}, Color{0.35f, 0.1f, 0.5f, 1}, v);
             return sparkle > 0.97f ? Color{1, 1, 1, 1} : deep;
         }},
        {"gold", 1000, {1, 1}, [](float u, float v) {
             float shine = 0.5f + 0.5f * std::sin((u + v) * 12.0f);
             return Mix(Color{0.8f, 0.6f, 0.15f, 1}, Color{1.0f, 0.9f, 0.5f, 1}, shine);
         }},
    };
}

// Fills icon cell `cell` of `sheet` with the left square of the skin's picture.
void PaintIcon(Texture& sheet, int cell, const Pattern& pattern) {
    int left = (cell % kIconColumns) * kIconCell;
    int top = (cell / kIconColumns) * kIconCell;
    for (int y = 0; y < kIconCell; ++y) {
        for (int x = 0; x < kIconCell; ++x) {
            int from = std::clamp(x - kIconBorder, 0, kIconSide - 1);
            int row = std::clamp(y - kIconBorder, 0, kIconSide - 1);
            sheet.SetPixel(left + x, top + y, At(pattern, from, row));
        }
    }
}

SpritePtr IconSprite(const TexturePtr& sheet, int cell) {
    int left = (cell % kIconColumns) * kIconCell;
    int top = (cell / kIconColumns) * kIconCell;
    float width = static_cast<float>(sheet->width);
    float height = static_cast<float>(sheet->height);
    Vec2 uvMin{static_cast<float>(left + kIconBorder) / width, static_cast<float>(top + kIconBorder) / height};
    Vec2 uvMax{static_cast<float>(left + kIconBorder + kIconSide) / width,
               static_cast<float>(top + kIconBorder + kIconSide) / height};
    return std::make_shared<Sprite>(Sprite{sheet, uvMin, uvMax, kIconRadius});
}

}  // namespace

std::vector<SkinDataPtr> MakeSkins() {
    auto specs = std::make_shared<const std::vector<SkinSpec>>(Specs());
    int rows = (static_cast<int>(specs->size()) + kIconColumns - 1) / kIconColumns;
    TexturePtr icons = Texture::Deferred("skin icons", kIconColumns * kIconCell, rows * kIconCell, [specs](Texture& sheet) {
        for (std::size_t cell = 0; cell < specs->size(); ++cell) PaintIcon(sheet, static_cast<int>(cell), (*specs)[cell].pattern);
    });
    std::vector<SkinDataPtr> skins;
    for (const SkinSpec& spec : *specs) {
        SpritePtr icon = IconSprite(icons, static_cast<int>(skins.size()));
        skins.push_back(std::make_shared<SkinData>(spec.price, icon, Paint(spec.name, spec.pattern), spec.tiling));
    }
    return skins;
}
