#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/graphics/Sprite.h"
#include "platform/render/RgbaImage.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

// Whether what a widget draws can be read where it lies: its ink (what changes in the frame
// when the widget alone is not drawn) stays inside its own rect and the rounded panel under it,
// and stands out from what lies behind it.
namespace label_checks {

struct Box {
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    void Add(float x, float y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    bool empty() const { return right < left; }
    float width() const { return right - left; }
    float height() const { return bottom - top; }
    float centreX() const { return (left + right) * 0.5f; }
    // Inside with the corners rounded by radius, by half a pixel of edge.
    bool ContainsRounded(float x, float y, float radius) const {
        float cx = std::clamp(x, left + radius, right - radius);
        float cy = std::clamp(y, top + radius, bottom - radius);
        return std::hypot(x - cx, y - cy) <= radius + 0.5f && x >= left - 0.5f && x <= right + 0.5f &&
               y >= top - 0.5f && y <= bottom + 0.5f;
    }
};

inline Box ScreenBox(const RectTransform& rect) {
    Box box;
    for (Vec2 corner : rect.ScreenCorners()) box.Add(corner.x, corner.y);
    return box;
}

// The panel a widget is drawn on: its nearest ancestor with a visible picture.
inline const Image* PanelUnder(const Graphic& widget) {
    for (Transform* at = widget.transform().parent(); at != nullptr; at = at->parent()) {
        const Image* image = at->gameObject().GetComponent<Image>();
        if (image != nullptr && image->isActiveAndEnabled() && image->color.a > 0.5f) return image;
    }
    return nullptr;
}

inline float Luminance(std::array<std::uint8_t, 4> c) {
    auto linear = [](std::uint8_t v) {
        float s = static_cast<float>(v) / 255.0f;
        return s <= 0.04045f ? s / 12.92f : std::pow((s + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c[0]) + 0.7152f * linear(c[1]) + 0.0722f * linear(c[2]);
}

inline float Contrast(std::array<std::uint8_t, 4> a, std::array<std::uint8_t, 4> b) {
    float la = Luminance(a);
    float lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

inline int Difference(std::array<std::uint8_t, 4> a, std::array<std::uint8_t, 4> b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

// `shot` with the widget drawn, `without` the same frame without it, and perhaps without other
// widgets, whose rects are `others`: what changes there is theirs. The ink's cores, not its
// smoothed edges (the upper tenth of the ink), must reach `minContrast` against what lies behind.
inline void ExpectInkInsideAndReadable(const Graphic& widget, const RgbaImage& shot, const RgbaImage& without,
                                       float minContrast, const std::vector<Box>& others = {}) {
    const Image* panel = PanelUnder(widget);
    ASSERT_NE(panel, nullptr);
    Box box = ScreenBox(*panel->rectTransform());
    float pixelsPerUnit = box.height() / panel->rectTransform()->rect().height;
    float radius = panel->sprite ? std::min(panel->sprite->cornerRadius * pixelsPerUnit, box.height() * 0.5f) : 0.0f;
    Box own = ScreenBox(*widget.rectTransform());
    int inkPixels = 0;
    int outside = 0;
    std::vector<float> contrasts;
    // Ink that strays from its rect and panel shows first on their edges: looking a little round
    // them is enough, and far quicker than the whole frame.
    constexpr float kRoom = 16.0f;
    int left = std::max(0, static_cast<int>(std::min(box.left, own.left) - kRoom));
    int top = std::max(0, static_cast<int>(std::min(box.top, own.top) - kRoom));
    int right = std::min(shot.width, static_cast<int>(std::max(box.right, own.right) + kRoom));
    int bottom = std::min(shot.height, static_cast<int>(std::max(box.bottom, own.bottom) + kRoom));
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (Difference(shot.At(x, y), without.At(x, y)) < 30) continue;
            float px = static_cast<float>(x) + 0.5f;
            float py = static_cast<float>(y) + 0.5f;
            auto covers = [&](const Box& other) { return other.ContainsRounded(px, py, 0.0f); };
            if (std::any_of(others.begin(), others.end(), covers)) continue;
            ++inkPixels;
            if (!box.ContainsRounded(px, py, radius) || !own.ContainsRounded(px, py, 0.0f)) ++outside;
            contrasts.push_back(Contrast(shot.At(x, y), without.At(x, y)));
        }
    }
    EXPECT_GT(inkPixels, 40) << "drawn";
    EXPECT_EQ(outside, 0) << "ink outside its rect or its panel " << panel->gameObject().name;
    ASSERT_FALSE(contrasts.empty());
    std::sort(contrasts.begin(), contrasts.end());
    EXPECT_GE(contrasts[contrasts.size() * 9 / 10], minContrast) << "contrast against what lies behind";
}

}  // namespace label_checks
