#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/RectTransform.h"

// A vertical list seen through a window: dragging or the wheel moves the content, which never
// leaves a gap at the top or the bottom; content shorter than the window stays at the top. The
// window wants a RectMask, so that rows moved out of it are neither drawn nor tapped.
class ScrollRect : public Component {
public:
    // A child of the viewport.
    Ref<RectTransform> content;
    // The window; this object's rect when unset.
    Ref<RectTransform> viewport;
    // Reference units per wheel step.
    float scrollSensitivity = 60.0f;

    // A pointer dragged by this many pixels.
    void Drag(Vec2 screenDelta);
    // Wheel steps; positive moves toward the top of the list.
    void Scroll(float steps);
    // Moves the content the least that brings the whole of `child` (a widget inside it) into the window.
    void ShowChild(const RectTransform& child);
    // Content that changed size is put back in range each frame.
    void LateUpdate() override { Clamp(); }

private:
    RectTransform* Viewport() const;
    void Clamp();
};
