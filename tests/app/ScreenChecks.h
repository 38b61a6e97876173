#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/render/RgbaImage.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// What a player needs of a screen, read from its widgets and the frame they were drawn into.
namespace screen_checks {

struct Box {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float width() const { return right - left; }
    float height() const { return bottom - top; }
};

inline Box ScreenBox(const RectTransform& rect) {
    std::array<Vec2, 4> corners = rect.ScreenCorners();
    Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (Vec2 p : corners) {
        box.left = std::min(box.left, p.x);
        box.right = std::max(box.right, p.x);
        box.top = std::min(box.top, p.y);
        box.bottom = std::max(box.bottom, p.y);
    }
    return box;
}

// The relative luminance of an sRGB colour, as contrast ratios are defined on it.
inline double Luminance(double r, double g, double b) {
    auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

inline double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The contrast of a graphic's colour against what lies behind it in its box: the frame's pixels
// there, less those of the graphic's own ink, by their median luminance. 0 when nothing of the
// ink was drawn or nothing else shows.
inline double ContrastBehind(const RgbaImage& frame, const Graphic& graphic) {
    Box box = ScreenBox(*graphic.rectTransform());
    Color ink = graphic.color;
    double inkLuminance = Luminance(ink.r, ink.g, ink.b);
    std::vector<double> behind;
    int inked = 0;
    for (int y = std::max(0, static_cast<int>(box.top)); y < std::min(frame.height, static_cast<int>(box.bottom)); ++y) {
        for (int x = std::max(0, static_cast<int>(box.left)); x < std::min(frame.width, static_cast<int>(box.right)); ++x) {
            std::array<std::uint8_t, 4> p = frame.At(x, y);
            double distance = std::hypot(p[0] - ink.r * 255.0, p[1] - ink.g * 255.0, p[2] - ink.b * 255.0);
            if (distance < 40.0) ++inked;
            if (distance > 90.0) behind.push_back(Luminance(p[0] / 255.0, p[1] / 255.0, p[2] / 255.0));
        }
    }
    if (inked == 0 || behind.empty()) return 0.0;
    std::nth_element(behind.begin(), behind.begin() + static_cast<std::ptrdiff_t>(behind.size() / 2), behind.end());
    return Contrast(inkLuminance, behind[behind.size() / 2]);
}

// Under root, drawn into frame: every text reads at 4.5:1 and every named icon at 3:1 against
// what is behind it, every control is 44 px or more a side, and everything lies on the screen.
inline void ExpectPlayable(const RgbaImage& frame, const GameObject& root, const std::vector<std::string>& icons) {
    std::vector<Graphic*> graphics;
    root.GetComponentsInChildren<Graphic>(graphics);
    for (const Graphic* graphic : graphics) {
        const std::string& name = graphic->gameObject().name;
        Box box = ScreenBox(*graphic->rectTransform());
        EXPECT_GE(box.left, -0.5f) << name;
        EXPECT_GE(box.top, -0.5f) << name;
        EXPECT_LE(box.right, static_cast<float>(frame.width) + 0.5f) << name;
        EXPECT_LE(box.bottom, static_cast<float>(frame.height) + 0.5f) << name;
        const auto* text = dynamic_cast<const Text*>(graphic);
        if (text != nullptr && !text->text.empty()) EXPECT_GE(ContrastBehind(frame, *graphic), 4.5) << name << ": " << text->text;
        if (std::find(icons.begin(), icons.end(), name) != icons.end()) EXPECT_GE(ContrastBehind(frame, *graphic), 3.0) << name;
    }
    std::vector<PointerTarget*> controls;
    root.GetComponentsInChildren<PointerTarget>(controls);
    for (const PointerTarget* control : controls) {
        Box box = ScreenBox(*control->gameObject().GetComponent<RectTransform>());
        EXPECT_GE(std::min(box.width(), box.height()), 44.0f) << control->gameObject().name;
    }
}

}  // namespace screen_checks
