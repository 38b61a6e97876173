#pragma once

#include <array>

// Submit is Enter on a keyboard and the lower face button of a game controller.
enum class KeyCode { Escape, Left, Right, Up, Down, A, D, W, S, F11, Submit, Count };

// Keys held this frame, filled by the frame loop from the device layer.
class KeyState {
public:
    void Set(KeyCode key, bool held) { held_[static_cast<int>(key)] = held; }
    bool Held(KeyCode key) const { return held_[static_cast<int>(key)]; }

private:
    std::array<bool, static_cast<int>(KeyCode::Count)> held_{};
};

class Input {
public:
    static bool GetKey(KeyCode key);
};
