#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

class GameObject;

// Clips what lies under its object to the object's rect: outside it nothing is drawn and taps
// pass through. A scrolling list's window carries one.
class RectMask : public Component {
public:
    // Whether every enabled mask at or above `object` contains the point.
    static bool Passes(const GameObject& object, Vec2 screenPoint);
};
