/*
 * Builds the game's widgets by layering: a bare rectangle gets an image or a text, and a button is
 * a panel with a label or icon as its child and the click component on the panel itself. Children
 * are kept from taking taps, so a press anywhere on a button reaches its face. The returned
 * pointers are for further set-up by the caller, such as a different shrink limit or a rim.
 */
#include "content/UiParts.h"

#include "platform/graphics/Shapes.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "texts/LocalizedText.h"

namespace ui {

namespace {
constexpr Color kButtonText{1.0f, 1.0f, 1.0f, 1.0f};
constexpr int kButtonFontSize = 64;
}  // namespace

RectTransform* Widget(const std::string& name, Transform* parent, const Place& place) {
    RectTransform* rect = RectTransform::Create(name, parent);
    // Place keeps its pivot last so that most callers can leave it out, while SetRect wants it
    // second: the order here differs from the struct's on purpose.
    rect->SetRect(place.anchor, place.pivot, place.position, place.size);
    return rect;
}

Image* Panel(const std::string& name, Transform* parent, const Place& place, Color color, SpritePtr sprite) {
    auto* image = Widget(name, parent, place)->gameObject().AddComponent<Image>();
    image->color = color;
    image->sprite = std::move(sprite);
    return image;
}

Text* Label(const std::string& name, Transform* parent, const Place& place, const std::string& text, int fontSize,
            Color color, TextAnchor alignment) {
    auto* label = Widget(name, parent, place)->gameObject().AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    label->bestFit = true;
    LabelSize(label, fontSize);
    // A label never takes a tap from the control under it.
    label->raycastTarget = false;
    return label;
}

// A label that does not fit takes another line first, then shrinks, but never so far that it reads
// smaller than its neighbours by more than a fifth.
void LabelSize(Text* label, int fontSize, int neighbourSize) {
    label->maxSize = fontSize;
    // Multiplying before dividing keeps the integer arithmetic from falling to zero: a button's 64
    // gives 256 / 5 = 51. A title of 100 over text of 50 may shrink to 40 instead of 80. Calling
    // this again on a finished label replaces both limits.
    label->minSize = (neighbourSize > 0 ? neighbourSize : fontSize) * 4 / 5;
}

void FitToScreen(Canvas& canvas) {
    canvas.scaleMode = CanvasScaleMode::FitInside;
    // The tallest screen, the results, needs 1400 of the 1920.
    canvas.landscapeResolution = {1080.0f, 1500.0f};
}

void Outline(Text* label, Color rim, float share) {
    label->outlineColor = rim;
    label->outlineWidth = share;
}

Text* KeyLabel(const std::string& name, Transform* parent, const Place& place, const std::string& key, bool caps,
               int fontSize, Color color, TextAnchor alignment) {
    Text* label = Label(name, parent, place, "", fontSize, color, alignment);
    auto* localized = label->gameObject().AddComponent<LocalizedText>();
    localized->key = key;
    localized->AllCaps = caps;
    return label;
}

Button* LabelledButton(const std::string& name, Transform* parent, const Place& place, Color color,
                       const std::string& key, std::function<void()> onClick) {
    Image* face = Panel(name, parent, place, color, RoundedPanelSprite(place.size.y * 0.3f));
    Transform* self = &face->transform();
    // Leaves 20 units free at each side and 10 above and below, so a 400 x 120 button has a 360 x
    // 100 label area. The button must be larger than 40 x 20, or this size turns zero or negative.
    Place inside{{0.5f, 0.5f}, {}, {place.size.x - 40.0f, place.size.y - 20.0f}};
    if (key.empty()) {
        Label("Text", self, inside, "", kButtonFontSize, kButtonText);
    } else {
        KeyLabel("Text", self, inside, key, true, kButtonFontSize, kButtonText);
    }
    auto* button = face->gameObject().AddComponent<Button>();
    button->onClick.AddListener(std::move(onClick));
    return button;
}

Button* IconButton(const std::string& name, Transform* parent, const Place& place, Color color, SpritePtr icon,
                   Color iconColor, std::function<void()> onClick) {
    Image* face = Panel(name, parent, place, color, CircleSprite());
    // On a square place the icon's diagonal is 0.62 * 1.41 = 0.88 of the circle's diameter, so
    // even its corners stay inside the disc.
    Place inside{{0.5f, 0.5f}, {}, place.size * 0.62f};
    // Unlike Label, Panel leaves the image's tap setting alone, so it is turned off here.
    Panel("Icon", &face->transform(), inside, iconColor, std::move(icon))->raycastTarget = false;
    auto* button = face->gameObject().AddComponent<Button>();
    button->onClick.AddListener(std::move(onClick));
    return button;
}

}  // namespace ui
