#pragma once

#include "platform/runtime/RuntimeSystem.h"

class Renderer;
class ScenePainter;
class TouchJoystick;

// The draw step of a windowed frame: the scene, then the touch stick over it, into a frame of
// the drawable's size. The loop swaps it onto the screen after Runtime::Frame.
class WindowFrame : public RuntimeSystem {
public:
    WindowFrame(Renderer& renderer, ScenePainter& scene, const TouchJoystick& touchStick)
        : renderer_(renderer), scene_(scene), touchStick_(touchStick) {}

    void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    void Draw() override;

private:
    void DrawTouchStick();

    Renderer& renderer_;
    ScenePainter& scene_;
    const TouchJoystick& touchStick_;
    int width_ = 1;
    int height_ = 1;
};
