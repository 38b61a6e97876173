#pragma once

#include "platform/runtime/Math.h"

#include <optional>

// The on-screen stick that appears under a finger: a press in the lower part of the screen
// (that no UI took) places the base there, the knob follows the finger within the radius.
// Positions are screen pixels, y down.
class TouchJoystick {
public:
    struct Layout {
        // Presses below this fraction of the screen height, from the top, grab the stick.
        float activeBelow = 0.35f;
        // Of the screen's shorter side.
        float radiusFraction = 0.12f;
        // Of the radius.
        float deadZone = 0.12f;
    };

    TouchJoystick() = default;
    explicit TouchJoystick(Layout layout) : layout_(layout) {}

    // True when the press grabs the stick: in the lower part and no other pointer holds it.
    bool Press(int pointerId, Vec2 position, Vec2 screenSize);
    void Move(int pointerId, Vec2 position);
    void Release(int pointerId);
    // Lets go of whatever finger holds it; that finger does not take it back until pressed again.
    void Cancel() { pointer_.reset(); }

    bool held() const { return pointer_.has_value(); }
    Vec2 base() const { return base_; }
    Vec2 knob() const { return knob_; }
    float radius() const { return radius_; }
    // -1..1 on each axis, up positive; zero while not held.
    Vec2 Value() const;

private:
    Layout layout_;
    std::optional<int> pointer_;
    Vec2 base_;
    Vec2 knob_;
    float radius_ = 1.0f;
};
