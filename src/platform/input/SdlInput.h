#pragma once

#include "platform/input/JoystickFeed.h"
#include "platform/input/TouchJoystick.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Math.h"

#include <map>

class EventSystem;
class VirtualJoystick;
struct _SDL_GameController;
union SDL_Event;

// The device layer: SDL's mouse, fingers, keys, typed text and hot-plugged game controllers
// turned into UI pointer events, held keys, text for the focused field and joystick values.
// Needs no window, so that tests can feed it made-up events.
class SdlInput {
public:
    SdlInput(EventSystem& events, KeyState& keys);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // The UI's screen in pixels, and how many of them make one unit of mouse position (more
    // than one on HiDPI screens).
    void SetScreen(Vec2 pixels, float pixelsPerPoint);
    void Handle(const SDL_Event& event);
    // After the frame's events: text input follows the focused field, the joystick gets the
    // values of the device in use; with no active joystick the on-screen stick lets go.
    void EndEvents(VirtualJoystick* joystick);

    const TouchJoystick& touchStick() const { return touch_; }
    // The left stick of whichever connected controller is pushed furthest.
    Vec2 ControllerStick() const;
    // Since the player last pressed, moved, typed or pushed anything; from the layer's start at first.
    double SecondsSinceInput() const;

private:
    void Press(int pointer, Vec2 position);
    void Move(int pointer, Vec2 position);
    void Release(int pointer, Vec2 position);
    void Key(int scancode, bool down, bool repeat);
    int FingerPointer(long long fingerId, bool create);
    void AddController(int deviceIndex);
    void RemoveController(int instanceId);

    EventSystem& events_;
    KeyState& keys_;
    TouchJoystick touch_;
    JoystickFeed feed_;
    Vec2 screen_{1080.0f, 1920.0f};
    float pixelsPerPoint_ = 1.0f;
    Vec2 mouse_;
    bool textInput_ = false;
    unsigned long long lastInput_ = 0;
    std::map<long long, int> fingers_;
    std::map<int, _SDL_GameController*> controllers_;
};
