#pragma once

#include "platform/runtime/Component.h"

// A component that takes pointer events. The event system sends them to the nearest one at or
// above the graphic a pointer lands on.
class PointerTarget : public Component {
public:
    // False turns presses away while still stopping them from reaching what lies behind.
    virtual bool AcceptsPointer() const { return true; }
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown() {}
    // Sent to the pressed target wherever the pointer is released.
    virtual void OnPointerUp() {}
    // Down and up both on this target.
    virtual void OnPointerClick() {}
};
