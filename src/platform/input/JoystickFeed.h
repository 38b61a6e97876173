#pragma once

#include "platform/runtime/Math.h"

#include <optional>

class VirtualJoystick;

// Picks the device being used this frame (a held touch stick, else a controller stick off
// centre, else keys) and writes its values into the scene's joystick. While no device is used
// the joystick is left alone after one final zero, so that a bot can steer it.
class JoystickFeed {
public:
    struct Devices {
        bool touchHeld = false;
        Vec2 touch;
        Vec2 controller;
        Vec2 keys;
    };

    // The value to write this frame, if any.
    std::optional<Vec2> Next(const Devices& devices);
    void Feed(const Devices& devices, VirtualJoystick* joystick);

private:
    bool wasActive_ = false;
};
