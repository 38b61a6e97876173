#pragma once

#include <memory>

#include "platform/render/Window.h"

// A hidden window of that size without vsync, for drawing tests; empty without a display.
inline std::unique_ptr<Window> OpenHiddenWindow(int width, int height) {
    WindowOptions options;
    options.width = width;
    options.height = height;
    options.hidden = true;
    options.vsync = false;
    return Window::Open(options);
}
