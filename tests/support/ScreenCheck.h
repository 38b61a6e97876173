#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/RgbaImage.h"
#include "platform/runtime/Math.h"

class FontLibrary;
class GameObject;
class GameWindow;
class Component;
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
    float centreX() const { return (left + right) * 0.5f; }
    float centreY() const { return (top + bottom) * 0.5f; }
    bool Contains(float x, float y, float slack = 0.0f) const {
        return x >= left - slack && x <= right + slack && y >= top - slack && y <= bottom + slack;
    }
    bool Inside(float width, float height, float slack = 0.0f) const {
        return left >= -slack && top >= -slack && right <= width + slack && bottom <= height + slack;
    }
};
ScreenArea AreaOnScreen(const RectTransform& rect);
// The same for the object at a path under root; an empty area, and a test failure, when it is missing.
ScreenArea AreaOnScreen(GameObject& root, const char* path);

// What a screen must be for a player, measured on the picture the game draws and on its widgets,
// over every canvas at once:
// - every widget inside the window (or covering it whole), but flourishes that fly past its edges
//   and rows a list has scrolled away;
// - every control at least 44 px a side, for a finger;
// - every text and icon draws, and its ink stays inside its own rect and the panel it sits on;
// - no text's ink lies on a control it is no part of, whether drawn over it or under it;
// - every text at 4.5:1 against what is behind it and every icon at 3:1, both by the colours it is
//   drawn with and by the pixels the frame holds;
// - every character of every text has a glyph in the faces the window draws with;
// - the numbers of all texts shown, world labels too, in one set of digits.
// Bring a screen up, let its animations settle, then Check.
//
// What is behind a text or an icon is read from a second picture drawn with all texts and icons
// hidden; a text drawn with an outline is read against its outline, which goes wherever it goes.
// Icons are the pictures on controls' faces, and any picture named as one.
class ScreenCheck {
public:
    static constexpr float kTextContrast = 4.5f;
    static constexpr float kIconContrast = 3.0f;
    static constexpr float kControlPixels = 44.0f;

    // `draw` draws the runtime's current frame, as the window would show it; `fonts`, when given,
    // are the faces it draws texts with.
    explicit ScreenCheck(std::function<RgbaImage()> draw, FontLibrary* fonts = nullptr);
    // The window's frame and faces.
    explicit ScreenCheck(GameWindow& window);

    // Pictures by object name that must stand out at 3:1 though no control carries them.
    ScreenCheck& Icons(std::vector<std::string> names);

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
    void CheckClearOfControls(const std::vector<Foreground>& items, std::vector<std::string>& problems) const;
    void CheckLayout(std::vector<std::string>& problems) const;
    void CheckGlyphs(const std::vector<Foreground>& items, std::vector<std::string>& problems) const;
    void CheckInk(const Foreground& item, const std::vector<Foreground>& items, const RgbaImage& full,
                  const RgbaImage& bare, std::vector<std::string>& problems) const;

    std::function<RgbaImage()> draw_;
    FontLibrary* fonts_ = nullptr;
    std::vector<std::string> icons_;
};

// The widget's path in the scene, for messages: "PanelEndGame/Card/ButtonNo/Text".
std::string PathOf(const Component& widget);
