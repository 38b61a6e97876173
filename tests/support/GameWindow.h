#pragma once

#include <memory>
#include <string>

#include "platform/input/TouchJoystick.h"
#include "platform/render/RenderCamera.h"
#include "platform/render/RgbaImage.h"
#include "platform/runtime/Math.h"

class FontLibrary;
class GameHarness;
class RenderDevice;
class Renderer;
class Window;
class WindowFrame;

// A harness's game drawn as the window draws it, into a hidden window of a chosen size, only when
// a test asks for a picture (game time runs headless in between). Without a display it stays closed
// and the test skips. `language` (BCP 47) picks the faces and line breaking, as the game's own does.
class GameWindow {
public:
    GameWindow(GameHarness& game, int width, int height, const std::string& language = "en");
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    bool open() const { return frame_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The frame of the game as it stands now.
    RgbaImage Draw();
    // Draw, and keep the picture as build/screens/<name>.png.
    RgbaImage Shot(const std::string& name);
    // The main camera's view as drawn.
    RenderCamera Camera() const;
    // Where a world point lands in the picture, in pixels from the top-left.
    Vec2 Project(Vec3 point) const;
    Renderer& renderer() { return *renderer_; }
    // The faces the frame draws its texts with.
    FontLibrary& fonts();

private:
    int width_;
    int height_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<RenderDevice> device_;
    std::unique_ptr<Renderer> renderer_;
    TouchJoystick touchStick_;
    std::unique_ptr<WindowFrame> frame_;
};
