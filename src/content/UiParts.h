#pragma once

#include <functional>
#include <string>

#include "platform/graphics/Sprite.h"
#include "platform/runtime/Math.h"
#include "platform/ui/TextAnchor.h"

class Button;
class Canvas;
class Image;
class RectTransform;
class Text;
class Transform;

// Builders for the widgets of the game's screens, in reference units (1080 x 1920, y up).
namespace ui {

// The least side of the area a control takes taps on: 44 px on the smallest phone, whose 1080
// units are 360 px across.
constexpr float kLeastTouch = 140.0f;

// Where a widget sits: an anchor on its parent, its own pivot, an offset and a size.
struct Place {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 position{};
    Vec2 size{100.0f, 100.0f};
    Vec2 pivot{0.5f, 0.5f};
};

RectTransform* Widget(const std::string& name, Transform* parent, const Place& place);
Image* Panel(const std::string& name, Transform* parent, const Place& place, Color color, SpritePtr sprite = nullptr);
Text* Label(const std::string& name, Transform* parent, const Place& place, const std::string& text, int fontSize,
            Color color, TextAnchor alignment = TextAnchor::MiddleCenter);
// The size a label is drawn at when it fits, and the least it shrinks to when it does not: 4/5 of
// the size of its neighbours, its own unless it stands above them (a title over its text).
void LabelSize(Text* label, int fontSize, int neighbourSize = 0);
// A label that shows the text of a key in the player's language.
Text* KeyLabel(const std::string& name, Transform* parent, const Place& place, const std::string& key, bool caps,
               int fontSize, Color color, TextAnchor alignment = TextAnchor::MiddleCenter);
// A button with its label in a child named "Text"; an empty key leaves the label for code to fill.
Button* LabelledButton(const std::string& name, Transform* parent, const Place& place, Color color,
                       const std::string& key, std::function<void()> onClick);
// A round button that shows a picture in iconColor.
Button* IconButton(const std::string& name, Transform* parent, const Place& place, Color color, SpritePtr icon,
                   Color iconColor, std::function<void()> onClick);
// Scales a canvas as every canvas of the game: the whole portrait layout on any screen, and on a
// landscape screen laid out on a shorter height, so that it is drawn larger there.
void FitToScreen(Canvas& canvas);
// Rims a label's glyphs, `share` of its font size wide, so that it reads over the moving scene.
void Outline(Text* label, Color rim, float share = 0.07f);

}  // namespace ui
