#include "support/ScreenCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/runtime/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace {

// A pixel counts as part of a text or an icon where hiding them changed it this much.
constexpr int kInkStep = 6;
// Rects and ink may reach this far past where they should be (rounding, filtering).
constexpr float kSlack = 2.0f;
// Hidden by a zero scale, or edge-on in a flip.
constexpr float kGone = 1.0f;

using Box = ScreenArea;

Box ScreenBox(const Graphic& graphic) { return AreaOnScreen(*graphic.rectTransform()); }

float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float Luminance(Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

int Step(const std::array<std::uint8_t, 4>& a, const std::array<std::uint8_t, 4>& b) {
    return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
}

// The value below which `share` of the values lie.
float Percentile(std::vector<float> values, float share) {
    auto at = static_cast<std::ptrdiff_t>(share * static_cast<float>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + at, values.end());
    return values[static_cast<size_t>(at)];
}

// Drawn, of a size, and at least partly on the screen: a widget parked wholly off it (a bar that
// slides in) is hidden, not cut off.
bool Shown(const Graphic& graphic) {
    if (graphic.rectTransform() == nullptr || graphic.drawColor().a <= 0.05f) return false;
    Box box = ScreenBox(graphic);
    Canvas* canvas = graphic.rectTransform()->canvas();
    Vec2 screen = canvas != nullptr ? canvas->screenSize() : Vec2{};
    bool onScreen = box.right > 0.0f && box.bottom > 0.0f && box.left < screen.x && box.top < screen.y;
    return onScreen && box.width() >= kGone && box.height() >= kGone;
}

// A picture that takes no taps and is no control's icon: a flourish, which may fly past the edges.
bool Decorative(const Graphic& graphic) {
    if (dynamic_cast<const Image*>(&graphic) == nullptr || graphic.raycastTarget) return false;
    const Transform* parent = graphic.transform().parent();
    return parent == nullptr || parent->gameObject().GetComponent<Selectable>() == nullptr;
}

}  // namespace

ScreenArea AreaOnScreen(const RectTransform& rect) {
    std::array<Vec2, 4> corners = rect.ScreenCorners();
    ScreenArea box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (Vec2 p : corners) {
        box.left = std::min(box.left, p.x);
        box.right = std::max(box.right, p.x);
        box.top = std::min(box.top, p.y);
        box.bottom = std::max(box.bottom, p.y);
    }
    return box;
}

std::string PathOf(const Graphic& graphic) {
    std::string path = graphic.gameObject().name;
    for (const Transform* t = graphic.transform().parent(); t != nullptr; t = t->parent()) {
        if (t->gameObject().GetComponent<Canvas>() != nullptr) break;
        path = t->gameObject().name + "/" + path;
    }
    return path;
}

float ScreenCheck::Contrast(Color a, Color b) {
    float la = Luminance(a);
    float lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color ScreenCheck::ColorOf(const std::array<std::uint8_t, 4>& pixel) {
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, 1.0f};
}

// Texts, and the pictures that controls show on their faces.
namespace {

// What a dialog or panel covers whole is not for reading until it goes.
bool Covered(const Graphic& graphic, const std::vector<Graphic*>& drawn, size_t index) {
    Box own = ScreenBox(graphic);
    for (size_t later = index + 1; later < drawn.size(); ++later) {
        if (!Shown(*drawn[later])) continue;
        Box over = ScreenBox(*drawn[later]);
        if (over.left <= own.left && over.top <= own.top && over.right >= own.right && over.bottom >= own.bottom) return true;
    }
    return false;
}

// Where a pixel may be when a text of `ink` is drawn over `behind` (with its rim, if any):
// somewhere along the blend between them.
bool Between(Color pixel, Color behind, Color ink) {
    Vec3 d{ink.r - behind.r, ink.g - behind.g, ink.b - behind.b};
    Vec3 p{pixel.r - behind.r, pixel.g - behind.g, pixel.b - behind.b};
    float along = Dot(d, d) > 1e-6f ? std::clamp(Dot(p, d) / Dot(d, d), 0.0f, 1.0f) : 0.0f;
    return Length(p - d * along) < 0.12f;
}

}  // namespace

std::vector<ScreenCheck::Foreground> ScreenCheck::Foregrounds() const {
    std::vector<Graphic*> drawn;
    for (Canvas* canvas : Canvas::AllInDrawOrder(Runtime::Current())) {
        for (Graphic* graphic : canvas->GraphicsInDrawOrder()) drawn.push_back(graphic);
    }
    std::vector<Foreground> found;
    for (size_t index = 0; index < drawn.size(); ++index) {
        Graphic* graphic = drawn[index];
        {
            if (!Shown(*graphic) || Covered(*graphic, drawn, index)) continue;
            if (auto* text = dynamic_cast<Text*>(graphic)) {
                if (text->text.find_first_not_of(" \n") != std::string::npos) found.push_back({graphic, true});
                continue;
            }
            auto* image = dynamic_cast<Image*>(graphic);
            Transform* parent = graphic->transform().parent();
            Selectable* control = parent != nullptr ? parent->gameObject().GetComponent<Selectable>() : nullptr;
            if (image != nullptr && image->sprite && control != nullptr && control->targetGraphic.get() != graphic) {
                found.push_back({graphic, false});
            }
        }
    }
    return found;
}

std::vector<std::string> ScreenCheck::Check() { return Check(draw_()); }

std::vector<std::string> ScreenCheck::Check(const RgbaImage& full) {
    std::vector<std::string> problems;
    CheckControls(problems);
    std::vector<Foreground> items = Foregrounds();
    for (const Foreground& item : items) item.graphic->SetEnabled(false);
    RgbaImage bare = draw_();
    for (const Foreground& item : items) item.graphic->SetEnabled(true);
    for (const Foreground& item : items) CheckForeground(item, full, bare, problems);
    return problems;
}

// Every control inside the window and large enough for a finger; every drawn widget but the
// flourishes inside the window, or covering it whole.
void ScreenCheck::CheckControls(std::vector<std::string>& problems) const {
    for (Canvas* canvas : Canvas::AllInDrawOrder(Runtime::Current())) {
        Vec2 screen = canvas->screenSize();
        for (Graphic* graphic : canvas->GraphicsInDrawOrder()) {
            if (!Shown(*graphic) || Decorative(*graphic)) continue;
            Box box = ScreenBox(*graphic);
            bool covers = box.left <= kSlack && box.top <= kSlack && box.right >= screen.x - kSlack &&
                          box.bottom >= screen.y - kSlack;
            bool inside = box.left >= -kSlack && box.top >= -kSlack && box.right <= screen.x + kSlack &&
                          box.bottom <= screen.y + kSlack;
            if (!covers && !inside) {
                problems.push_back(fmt::format("{} is cut off: {:.0f},{:.0f} to {:.0f},{:.0f} on a {:.0f}x{:.0f} screen",
                                               PathOf(*graphic), box.left, box.top, box.right, box.bottom, screen.x, screen.y));
            }
            auto* control = graphic->gameObject().GetComponent<Selectable>();
            bool face = control != nullptr && (control->targetGraphic ? control->targetGraphic.get() == graphic
                                                                      : graphic->gameObject().GetComponent<Graphic>() == graphic);
            if (face && control->interactable() && std::min(box.width(), box.height()) < kControlPixels) {
                problems.push_back(fmt::format("{} is {:.0f}x{:.0f} px, under {:.0f} px for a finger", PathOf(*graphic),
                                               box.width(), box.height(), kControlPixels));
            }
        }
    }
}

void ScreenCheck::CheckForeground(const Foreground& item, const RgbaImage& full, const RgbaImage& bare,
                                  std::vector<std::string>& problems) const {
    const Graphic& graphic = *item.graphic;
    const Text* text = item.text ? static_cast<const Text*>(&graphic) : nullptr;
    std::string name = text != nullptr ? fmt::format("{} '{}'", PathOf(graphic), text->text) : PathOf(graphic);
    Box box = ScreenBox(graphic);
    bool outlined = text != nullptr && text->outlineColor.a >= 0.9f;
    float reach = kSlack + (outlined ? text->outlineWidth * static_cast<float>(text->fontSize) : 0.0f);
    int x0 = std::max(0, static_cast<int>(std::floor(box.left - reach)));
    int y0 = std::max(0, static_cast<int>(std::floor(box.top - reach)));
    int x1 = std::min(full.width, static_cast<int>(std::ceil(box.right + reach)));
    int y1 = std::min(full.height, static_cast<int>(std::ceil(box.bottom + reach)));
    Color ink = graphic.drawColor();
    std::vector<float> contrasts;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (Step(full.At(x, y), bare.At(x, y)) < kInkStep) continue;
            Color behind = ColorOf(bare.At(x, y));
            Color pixel = ColorOf(full.At(x, y));
            if (text == nullptr) {
                contrasts.push_back(Contrast(pixel, behind));
                continue;
            }
            // Only this text's own ink: not a neighbour's that overlaps its rect.
            Color rim = outlined ? text->outlineColor : behind;
            if (!Between(pixel, behind, rim) && !Between(pixel, rim, ink)) continue;
            contrasts.push_back(Contrast(Lerp(rim, ink, ink.a), rim));
        }
    }
    if (contrasts.empty()) {
        problems.push_back(name + " draws nothing");
        return;
    }
    // Texts: nine tenths of their ink must stand out. Icons: their solid part, past the edge blur.
    float measured = text != nullptr ? Percentile(contrasts, 0.1f) : Percentile(contrasts, 0.75f);
    float needed = text != nullptr ? kTextContrast : kIconContrast;
    if (measured < needed) problems.push_back(fmt::format("{} has contrast {:.2f}, under {:.1f}", name, measured, needed));
}
