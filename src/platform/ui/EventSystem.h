#pragma once

#include <map>
#include <string_view>

#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"

class Graphic;
class InputField;
class PointerTarget;
class Runtime;
class ScrollRect;
class Selectable;

// Pointer input for every canvas of a runtime, through one hit test. Positions are screen pixels,
// origin at the top-left, y down. The app makes one and puts it in the runtime's services.
class EventSystem {
public:
    // The pointer TapObject presses with.
    static constexpr int kTapPointerId = -1;

    explicit EventSystem(Runtime& runtime);

    // True when the press landed on UI (a control or a panel in front), so that the joystick
    // leaves this pointer alone.
    bool PointerDown(int pointerId, Vec2 screenPosition);
    void PointerMove(int pointerId, Vec2 screenPosition);
    void PointerUp(int pointerId, Vec2 screenPosition);
    // Wheel steps at a point; positive scrolls toward the top. True when a list took them.
    bool Scroll(Vec2 screenPosition, float steps);
    // Presses and releases the centre of the first active object of that name through the hit
    // test; true when the click reached a control on that object.
    bool TapObject(std::string_view objectName);
    // The keys' or a game controller's press of a control: it is selected, as a tap selects it,
    // then pressed and clicked.
    void PressWithKeys(PointerTarget& control);

    // The focus rings show from the first key or pad button that works the menus until the
    // next touch or mouse press.
    bool keysInUse() const { return keysInUse_; }
    // True while PressWithKeys runs the pressed control's handlers.
    bool pressingWithKeys() const { return pressingWithKeys_; }
    void UseKeys() { keysInUse_ = true; }

    // Held, after a press that landed on UI.
    bool IsPointerOnUi(int pointerId) const;
    // The topmost enabled raycast-target graphic at the point: canvases by sortingOrder, then
    // later in the hierarchy in front; inactive, edge-on and zero-scaled widgets let taps through.
    Graphic* Raycast(Vec2 screenPosition) const;
    Selectable* selected() const { return selected_.get(); }
    // Where the device layer sends typed text; null when no field is being edited.
    InputField* focusedInputField() const;

    // How far a press inside a list moves before it drags the list instead, in reference units.
    float dragThreshold = 24.0f;

private:
    struct Pointer {
        Ref<PointerTarget> pressed;
        Ref<PointerTarget> hovered;
        Ref<ScrollRect> list;
        Vec2 pressPosition;
        Vec2 lastPosition;
        bool down = false;
        bool onUi = false;
        bool dragging = false;
    };

    PointerTarget* TargetAt(Vec2 screenPosition) const;
    void Hover(Pointer& pointer, PointerTarget* target);
    void Select(Selectable* next);
    void Release(Pointer& pointer);
    void StartDragWhenFar(Pointer& pointer, Vec2 screenPosition);

    Runtime& runtime_;
    std::map<int, Pointer> pointers_;
    Ref<Selectable> selected_;
    Ref<PointerTarget> lastClicked_;
    bool keysInUse_ = false;
    bool pressingWithKeys_ = false;
};
