#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

class RectTransform;

// Something a canvas draws in its object's rect. A disabled graphic is neither drawn nor tapped.
class Graphic : public Component {
public:
    Color color{};
    // Whether taps stop here; a panel's background stops them reaching what lies behind it.
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The tint of the visual state of the control this graphic shows; white when none.
    Color stateTint() const { return stateTint_; }
    void SetStateTint(Color tint) { stateTint_ = tint; }
    // What the renderer draws with.
    Color drawColor() const;
    // Whether a tap at this screen point lands on this graphic, inside any masks above it.
    bool Raycast(Vec2 screenPoint) const;

private:
    Color stateTint_{};
};
