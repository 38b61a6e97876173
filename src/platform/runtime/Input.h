#pragma once

#include <array>

// Submit is Enter or Space on a keyboard and the lower face button of a game controller. The Stick
// keys are a controller's left stick pushed well over to one side: the menus step with them, while
// a round steers by the stick's own value.
enum class KeyCode {
    Escape, Left, Right, Up, Down, A, D, W, S, F11, Submit, Tab, Shift,
    StickLeft, StickRight, StickUp, StickDown, Count
};

// Keys held this frame, filled by the frame loop from the device layer. Presses are counted until
// the frame after them has run, so that a key let go again before that frame still counts, and
// two quick presses inside one frame count twice.
class KeyState {
public:
    void Set(KeyCode key, bool held) {
        if (held && !held_[Index(key)]) {
            ++pressed_[Index(key)];
            // A key pressed with Shift held reads as shifted in the frame that takes it, even if
            // Shift is let go before that frame runs.
            if (key != KeyCode::Shift && held_[Index(KeyCode::Shift)] && pressed_[Index(KeyCode::Shift)] == 0) {
                pressed_[Index(KeyCode::Shift)] = 1;
            }
        }
        held_[Index(key)] = held;
    }
    bool Held(KeyCode key) const { return held_[Index(key)]; }
    // Went down since the last frame ended.
    bool Pressed(KeyCode key) const { return pressed_[Index(key)] > 0; }
    int Presses(KeyCode key) const { return pressed_[Index(key)]; }
    // One reader used the frame's presses: later readers of this frame do not see it go down.
    void TakePress(KeyCode key) { pressed_[Index(key)] = 0; }
    // One reader owns the key: nobody else sees it until it is pressed again.
    void Consume(KeyCode key) {
        held_[Index(key)] = false;
        pressed_[Index(key)] = 0;
    }
    void EndFrame() { pressed_.fill(0); }

private:
    static constexpr int Index(KeyCode key) { return static_cast<int>(key); }

    std::array<bool, static_cast<int>(KeyCode::Count)> held_{};
    std::array<int, static_cast<int>(KeyCode::Count)> pressed_{};
};

class Input {
public:
    // Held now, or pressed since the last frame.
    static bool GetKey(KeyCode key);
    // Pressed since the last frame.
    static bool GetKeyDown(KeyCode key);
    // How many times since the last frame.
    static int GetKeyPresses(KeyCode key);
};
