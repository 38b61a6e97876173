#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/render/RgbaImage.h"

struct SDL_Window;

struct WindowOptions {
    std::string title = "Drop Race";
    // Where the window's top-left corner goes on the desktop; centred when not given, or when
    // no display shows enough of the window there.
    std::optional<int> x;
    std::optional<int> y;
    // The window's icon, square; none when empty.
    RgbaImage icon;
    // In screen coordinates; the drawable may hold more pixels on HiDPI screens.
    int width = 540;
    int height = 960;
    // For drawing off screen: nothing is shown, the frame is still drawn and can be read back.
    bool hidden = false;
    bool resizable = true;
    bool vsync = true;
    bool fullscreen = false;
};

struct PixelSize {
    int width = 0;
    int height = 0;
};

// An SDL window with a current OpenGL ES 3.0 context.
class Window {
public:
    // Nothing (and one log line) when no display or no ES 3.0 context can be had.
    static std::unique_ptr<Window> Open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    PixelSize DrawableSize() const;
    PixelSize Size() const;
    // The window's top-left corner on the desktop.
    std::pair<int, int> Position() const;
    void SwapBuffers();
    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);
    void ToggleFullscreen() { SetFullscreen(!IsFullscreen()); }
    // Frames a second of the display the window is on; 0 when the display does not say.
    int RefreshRate() const;
    // For matching window events to this window.
    unsigned id() const;
    SDL_Window* sdlWindow() const { return window_; }

private:
    Window(SDL_Window* window, void* context) : window_(window), context_(context) {}

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};
