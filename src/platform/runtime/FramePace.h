#pragma once

// How the frame loop may pace the window, as the game asks: a screen that may rest draws at half
// the display's rate once nobody has touched anything for a moment (a menu may rest, a race may
// not). The app puts one in the runtime's services.
struct FramePace {
    bool restAllowed = true;
};
