#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

// The on-screen joystick's values, each -1 to 1. Touch, keys, a gamepad or a bot set them.
class VirtualJoystick : public Component {
public:
    float Horizontal() const { return isActiveAndEnabled() ? value_.x : 0.0f; }
    float Vertical() const { return isActiveAndEnabled() ? value_.y : 0.0f; }
    Vec2 Direction() const { return {Horizontal(), Vertical()}; }
    // Each axis is clamped to -1..1 on its own: keys held on a diagonal give (1, 1).
    void SetInput(Vec2 value);
    void OnDisable() override { value_ = {}; }

private:
    Vec2 value_{};
};
