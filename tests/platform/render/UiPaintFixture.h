#pragma once

#include "RenderFixture.h"

#include "platform/render/TextPainter.h"
#include "platform/render/UiPainter.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiScreen.h"

#include <memory>
#include <string>

// A widget whose rect is centred on `centre`, in canvas units (y up).
inline RectTransform* MakeRect(const std::string& name, Transform* parent, Vec2 centre, Vec2 size) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetRect({0.0f, 0.0f}, {0.5f, 0.5f}, centre, size);
    return rect;
}
inline Image* MakeImage(const std::string& name, Transform* parent, Vec2 centre, Vec2 size, Color color) {
    auto* image = MakeRect(name, parent, centre, size)->gameObject().AddComponent<Image>();
    image->color = color;
    return image;
}
// A label filling its parent.
inline Text* MakeLabel(const std::string& name, Transform* parent, const std::string& shown, int fontSize, Color color) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->FillParent();
    auto* label = rect->gameObject().AddComponent<Text>();
    label->text = shown;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = TextAnchor::MiddleCenter;
    return label;
}


// A runtime whose canvases are drawn into the hidden window. The canvas's reference size is the
// window's, so reference units are pixels; only y flips (up in the canvas, down on screen).
class UiPaintFixture : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        runtime.services().Set<UiScreen>(&screen);
        UseLanguage("en");
        canvas = GameObject::Create("canvas")->AddComponent<Canvas>();
        canvas->referenceResolution = {static_cast<float>(kWidth), static_cast<float>(kHeight)};
    }

    void TearDown() override {
        ui.reset();
        text.reset();
        RenderFixture::TearDown();
    }

    void UseLanguage(const std::string& language) {
        ui.reset();
        text = std::make_unique<TextPainter>(*device, language);
        ui = std::make_unique<UiPainter>(*device, *text);
    }

    // One frame of the runtime, then the UI over a black screen.
    RgbaImage DrawUi(float seconds = 1.0f / 60.0f) {
        runtime.Frame(seconds);
        RenderCamera camera;
        camera.background = {0.0f, 0.0f, 0.0f, 1.0f};
        Begin(camera);
        ui->Draw(*renderer, runtime);
        return Finish();
    }

    // Screen pixel of a canvas point.
    static Vec2 Screen(Vec2 canvasPoint) { return {canvasPoint.x, static_cast<float>(kHeight) - canvasPoint.y}; }

    Runtime runtime{1};
    UiScreen screen{kWidth, kHeight};
    Canvas* canvas = nullptr;
    std::unique_ptr<TextPainter> text;
    std::unique_ptr<UiPainter> ui;
};
