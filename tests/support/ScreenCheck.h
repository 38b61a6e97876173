#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/render/RgbaImage.h"
#include "platform/runtime/Math.h"

class Graphic;
class RectTransform;

// A widget's box on the screen, in pixels from the top-left, y down, whatever its turn or scale.
struct ScreenArea {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float width() const { return right - left; }
    float height() const { return bottom - top; }
};
ScreenArea AreaOnScreen(const RectTransform& rect);

// What a screen must be for a player, measured on the picture the game draws and on its widgets:
// every text and icon inside the window and in its rect, every control large enough for a finger,
// every text at 4.5:1 against what is behind it and every icon at 3:1. Any screen of any canvas
// can be checked: bring it up, let its animations settle, then Check.
//
// What is behind a text or an icon is read from a second picture drawn with all texts and icons
// hidden; a text drawn with an outline is read against its outline, which goes wherever it goes.
class ScreenCheck {
public:
    static constexpr float kTextContrast = 4.5f;
    static constexpr float kIconContrast = 3.0f;
    static constexpr float kControlPixels = 44.0f;

    // `draw` draws the runtime's current frame, as the window would show it.
    explicit ScreenCheck(std::function<RgbaImage()> draw) : draw_(std::move(draw)) {}

    // One line for each problem, naming the widget: empty when the screen is fine.
    std::vector<std::string> Check();
    // The same, with the picture of the frame as it stands already drawn.
    std::vector<std::string> Check(const RgbaImage& full);

    // WCAG contrast ratio of two colours, 1 to 21.
    static float Contrast(Color a, Color b);
    static Color ColorOf(const std::array<std::uint8_t, 4>& pixel);

private:
    struct Foreground {
        Graphic* graphic = nullptr;
        bool text = false;
    };

    std::vector<Foreground> Foregrounds() const;
    void CheckControls(std::vector<std::string>& problems) const;
    void CheckForeground(const Foreground& item, const RgbaImage& full, const RgbaImage& bare,
                         std::vector<std::string>& problems) const;

    std::function<RgbaImage()> draw_;
};

// The widget's path in the scene, for messages: "PanelEndGame/Card/ButtonNo/Text".
std::string PathOf(const Graphic& graphic);
