#pragma once

#include <array>

// Submit is Enter or Space on a keyboard and the lower face button of a game controller.
enum class KeyCode { Escape, Left, Right, Up, Down, A, D, W, S, F11, Submit, Tab, Shift, Count };

// Keys held this frame, filled by the frame loop from the device layer. A press is kept until the
// frame after it has run, so that a key let go again before that frame still counts once.
class KeyState {
public:
    void Set(KeyCode key, bool held) {
        if (held && !held_[Index(key)]) pressed_[Index(key)] = true;
        held_[Index(key)] = held;
    }
    bool Held(KeyCode key) const { return held_[Index(key)]; }
    // Went down since the last frame ended.
    bool Pressed(KeyCode key) const { return pressed_[Index(key)]; }
    // One reader used the press: later readers of this frame do not see it go down.
    void TakePress(KeyCode key) { pressed_[Index(key)] = false; }
    // One reader owns the key: nobody else sees it until it is pressed again.
    void Consume(KeyCode key) {
        held_[Index(key)] = false;
        pressed_[Index(key)] = false;
    }
    void EndFrame() { pressed_.fill(false); }

private:
    static constexpr int Index(KeyCode key) { return static_cast<int>(key); }

    std::array<bool, static_cast<int>(KeyCode::Count)> held_{};
    std::array<bool, static_cast<int>(KeyCode::Count)> pressed_{};
};

class Input {
public:
    // Held now, or pressed since the last frame.
    static bool GetKey(KeyCode key);
    // Pressed since the last frame.
    static bool GetKeyDown(KeyCode key);
};
