#pragma once

#include "platform/render/ScenePainter.h"
#include "platform/render/TextPainter.h"
#include "platform/render/UiPainter.h"
#include "platform/runtime/RuntimeSystem.h"

#include <string>

class Renderer;
class TouchJoystick;

// The draw step of a windowed frame: the scene, its world labels, the canvases, then the touch
// stick on top, into a frame of the drawable's size. The loop swaps it onto the screen after
// Runtime::Frame. Lives while the device does.
class WindowFrame : public RuntimeSystem {
public:
    // language: a BCP 47 tag for the text's CJK face and line breaking; fontFolder: where the
    // faces are, empty for the system's folders.
    WindowFrame(RenderDevice& device, Renderer& renderer, const std::string& language, const TouchJoystick& touchStick,
                const std::string& fontFolder = {});

    void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    void Draw() override;
    FontLibrary& fonts() { return text_.fonts(); }
    // Some text face opens; without one no label could be drawn (said once in the log).
    bool HasTextFaces() { return text_.fonts().OpensAnyFace(); }

private:
    void DrawTouchStick();

    Renderer& renderer_;
    ScenePainter scene_;
    TextPainter text_;
    UiPainter ui_;
    const TouchJoystick& touchStick_;
    int width_ = 1;
    int height_ = 1;
};
