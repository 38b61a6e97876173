#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "platform/render/Renderer.h"
#include "platform/render/RgbaImage.h"
#include "platform/render/Window.h"
#include "platform/runtime/Runtime.h"
#include "support/GameHarness.h"
#include "support/HiddenWindow.h"

struct ScreenShape {
    const char* name;
    int width;
    int height;
};

inline void PrintTo(const ScreenShape& shape, std::ostream* out) { *out << shape.name; }

// The two shapes every screen must fit: a phone held upright and a window on its side.
inline auto PhoneAndWindowShapes() {
    return ::testing::Values(ScreenShape{"portrait", 540, 960}, ScreenShape{"landscape", 1280, 720});
}

inline std::string ShapeName(const ::testing::TestParamInfo<ScreenShape>& info) { return info.param.name; }

// A hidden window of the shape under test with a device and a renderer; the test is skipped
// without a display.
class ShapedWindowTest : public ::testing::TestWithParam<ScreenShape> {
protected:
    void SetUp() override {
        window = OpenHiddenWindow(GetParam().width, GetParam().height);
        if (!window) GTEST_SKIP() << "no display with OpenGL ES 3.0 (run under xvfb-run)";
        device = std::make_unique<RenderDevice>();
        renderer = Renderer::Create(*device);
        ASSERT_NE(renderer, nullptr);
    }

    // A frame drawn by the systems the game runs with, without game time passing: the course
    // stands still, so two frames differ only by what the test changed.
    RgbaImage Draw(GameHarness& game) {
        game.runtime().Frame(0.0f);
        std::optional<RgbaImage> image = renderer->ReadPixels();
        EXPECT_TRUE(image.has_value());
        return image.value_or(RgbaImage{});
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<Renderer> renderer;
};
