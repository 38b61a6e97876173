#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/ui/Affine2.h"
#include "platform/ui/Rect.h"

class Canvas;

// Where a widget sits in its parent's rect: anchors as fractions of the parent's rect, the pivot
// as a fraction of its own, and an offset and a size delta in reference units. Scale and rotation
// are the object's Transform's, about the pivot.
class RectTransform final : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100.0f, 100.0f};

    // A new object with a RectTransform under `parent`.
    static RectTransform* Create(std::string name, Transform* parent);

    // A fixed-size widget: both anchors at `anchor`, the pivot `position` away from it.
    void SetRect(Vec2 anchor, Vec2 newPivot, Vec2 position, Vec2 size);
    // A widget that stretches with its parent: its corners `offsetMin` and `offsetMax` away from
    // the anchor corners. The pivot stays.
    void SetStretch(Vec2 newAnchorMin, Vec2 newAnchorMax, Vec2 offsetMin, Vec2 offsetMax);
    void FillParent() { SetStretch({0.0f, 0.0f}, {1.0f, 1.0f}, {}, {}); }

    // In reference units, in this widget's own space: the pivot is the origin.
    Rect rect() const;
    // This widget's own space to its canvas, through the scale and rotation of it and every parent.
    Mat4 LocalToCanvas() const;
    // This widget's own space to screen pixels, as an orthographic view sees it.
    Affine2 LocalToScreen() const;
    // Lower-left, upper-left, upper-right, lower-right of the rect, in screen pixels.
    std::array<Vec2, 4> ScreenCorners() const;
    // Empty when the widget is edge-on or scaled to nothing.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;
    Vec2 ScreenCenter() const { return LocalToScreen().Apply(rect().center()); }
    // The canvas this widget is placed in; null outside any.
    Canvas* canvas() const { return Frame().canvas; }

private:
    struct UiFrame {
        Rect rect;
        Mat4 toCanvas;
        Canvas* canvas = nullptr;
    };
    // Where the widget sits in its parent's rect: its pivot's point there, and its size.
    struct Placement {
        Vec2 pivotAt;
        Vec2 size;
    };
    static UiFrame CanvasFrame(Canvas& canvas);
    static Affine2 ToScreen(const UiFrame& frame);
    UiFrame Frame() const;
    UiFrame ParentFrame() const;
    Rect ParentRect() const;
    // What the parent's space comes from: its RectTransform, else its Canvas, else neither.
    std::pair<const RectTransform*, Canvas*> ParentHolder() const;
    Placement PlaceIn(const Rect& parent) const;
    Rect RectOfSize(Vec2 size) const { return Rect{-size.x * pivot.x, -size.y * pivot.y, size.x, size.y}; }
};
