#include <gtest/gtest.h>

#include "autoplay/AutoPlayer.h"
#include "platform/app/WindowFrame.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/input/TouchJoystick.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScenePainter.h"
#include "platform/render/Window.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/UiScreen.h"
#include "race/ControllerLvl.h"
#include "race/Player.h"
#include "race/Var.h"
#include "support/GameHarness.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

using Rgba = std::array<std::uint8_t, 4>;

Rgba ToBytes(Color c) {
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), 255};
}

bool Near(Rgba a, Rgba b, int tolerance) {
    for (int i = 0; i < 3; ++i) {
        if (std::abs(a[i] - b[i]) > tolerance) return false;
    }
    return true;
}

// The mesh program's lighting, for a surface point seen from the eye.
Color Shaded(Color base, Vec3 normal, Vec3 point, Vec3 eye, float specular) {
    RenderLight light;
    Vec3 toLight = Normalize(-light.direction);
    float diffuse = std::max(0.0f, Dot(normal, toLight));
    Vec3 halfway = Normalize(toLight + Normalize(eye - point));
    float highlight = diffuse > 0.0f ? std::pow(std::max(0.0f, Dot(normal, halfway)), light.shininess) * specular : 0.0f;
    auto channel = [&](float b, float a, float l) { return b * (a + l * diffuse) + l * highlight; };
    return {channel(base.r, light.ambient.r, light.color.r), channel(base.g, light.ambient.g, light.color.g),
            channel(base.b, light.ambient.b, light.color.b), 1.0f};
}

// The Game scene in a hidden window, drawn by the window's own draw step each frame.
class WindowedRoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.hidden = true;
        options.vsync = false;
        window = Window::Open(options);
        if (!window) GTEST_SKIP() << "no display with OpenGL ES 3.0 (run under xvfb-run)";
        device = std::make_unique<RenderDevice>();
        renderer = Renderer::Create(*device);
        ASSERT_NE(renderer, nullptr);
        scene = std::make_unique<ScenePainter>(*device);
        frame = std::make_unique<WindowFrame>(*renderer, *scene, touchStick);
        PixelSize size = window->DrawableSize();
        ASSERT_EQ(size.width, kWidth);
        frame->SetSize(size.width, size.height);
        game.runtime().AddSystem(frame.get());
        *game.runtime().services().Get<UiScreen>() = UiScreen{size.width, size.height};
    }

    void TearDown() override {
        if (frame) game.runtime().RemoveSystem(frame.get());
        frame.reset();
        scene.reset();
        renderer.reset();
        device.reset();
    }

    RgbaImage Shot(const std::string& name) {
        std::optional<RgbaImage> image = renderer->ReadPixels();
        EXPECT_TRUE(image.has_value());
        EXPECT_TRUE(image && image->SavePng(std::string(DROPRACE_BINARY_DIR) + "/screens/" + name));
        return image.value_or(RgbaImage{});
    }

    // Where a world point lands in the frame, in pixels from the top-left.
    static Vec2 Project(const RenderCamera& camera, Vec3 point) {
        Mat4 clip = camera.Projection(static_cast<float>(kWidth) / kHeight) * camera.View();
        float x = clip.at(0, 0) * point.x + clip.at(0, 1) * point.y + clip.at(0, 2) * point.z + clip.at(0, 3);
        float y = clip.at(1, 0) * point.x + clip.at(1, 1) * point.y + clip.at(1, 2) * point.z + clip.at(1, 3);
        float w = clip.at(3, 0) * point.x + clip.at(3, 1) * point.y + clip.at(3, 2) * point.z + clip.at(3, 3);
        return {(x / w * 0.5f + 0.5f) * kWidth, (0.5f - y / w * 0.5f) * kHeight};
    }

    static Rgba At(const RgbaImage& image, Vec2 p) {
        int x = std::clamp(static_cast<int>(p.x), 0, image.width - 1);
        int y = std::clamp(static_cast<int>(p.y), 0, image.height - 1);
        return image.At(x, y);
    }

    GameHarness game{11};
    TouchJoystick touchStick;
    std::unique_ptr<Window> window;
    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<ScenePainter> scene;
    std::unique_ptr<WindowFrame> frame;
};

// The platform the ball rolls on: the highest drawn slab whose top is not above the ball.
MeshRenderer* SlabUnder(Vec3 ball) {
    MeshRenderer* best = nullptr;
    for (MeshRenderer* renderer : FindObjectsOfType<MeshRenderer>()) {
        if (renderer->gameObject().name != "Surface") continue;
        float top = renderer->transform().position().y;
        if (top <= ball.y && (best == nullptr || top > best->transform().position().y)) best = renderer;
    }
    return best;
}

TEST_F(WindowedRoundTest, ARaceShowsTheBallOnItsPlatformAgainstTheBackground) {
    // Past the tutorial: a race of four.
    game.Prefs().SetInt(Var::COUNT_GAME, 2);
    GameObject* host = GameObject::Create("AutoPlayer");
    DontDestroyOnLoad(host);
    host->AddComponent<AutoPlayer>()->rounds = 1;
    game.LoadGame();
    ASSERT_TRUE(game.RunUntil([] { return ControllerLvl::isGame && Player::instance; }, 30.0));
    Player* player = Player::instance.get();
    ASSERT_NE(player, nullptr);
    // Rolling on a platform, not dropping through a hole.
    auto resting = [player] {
        Vec3 at = player->transform().position();
        MeshRenderer* slab = SlabUnder(at);
        return slab != nullptr && std::abs(at.y - slab->transform().position().y - 0.3f) < 0.05f;
    };
    game.RunSeconds(0.3);
    ASSERT_TRUE(game.RunUntil(resting, 10.0));
    Vec3 ball = player->transform().position();
    RenderCamera camera = ScenePainter::ViewOf(Camera::main());
    RgbaImage first = Shot("game_race_first.png");
    EXPECT_LE(renderer->stats().drawCalls, 60);

    EXPECT_TRUE(Near(At(first, {kWidth * 0.5f, 8.0f}), ToBytes(camera.background), 2)) << "background";
    Rgba ballSeen = At(first, Project(camera, ball));

    EXPECT_FALSE(Near(ballSeen, ToBytes(camera.background), 30)) << "ball";

    // Around the ball, past its shadow: most of the ring is its platform in the lit colour;
    // holes, cubes and other balls may cover the rest.
    MeshRenderer* slab = SlabUnder(ball);
    ASSERT_NE(slab, nullptr);
    Vec3 up = slab->transform().TransformDirection({0.0f, 1.0f, 0.0f});
    float top = slab->transform().position().y;
    const Material& look = *slab->sharedMaterial;
    int onSlab = 0;
    const int probes = 16;
    for (int i = 0; i < probes; ++i) {
        float angle = static_cast<float>(i) * 2.0f * 3.14159265f / probes;
        Vec3 point{ball.x + 0.75f * std::cos(angle), top, ball.z + 0.75f * std::sin(angle)};
        Rgba expected = ToBytes(Shaded(look.color, up, point, camera.position, look.specular));
        if (Near(At(first, Project(camera, point)), expected, 6)) ++onSlab;
    }
    EXPECT_GE(onSlab, probes / 2);
    EXPECT_FALSE(Near(ballSeen, ToBytes(Shaded(look.color, up, ball, camera.position, look.specular)), 30)) << "ball on its slab";

    // The bot rolls on: the ball moves and the picture with it.
    game.RunSeconds(1.0);
    RgbaImage later = Shot("game_race_later.png");
    EXPECT_GT(Distance(player->transform().position(), ball), 0.2f);
    int changed = 0;
    for (int y = 0; y < kHeight; y += 4) {
        for (int x = 0; x < kWidth; x += 4) {
            if (!Near(first.At(x, y), later.At(x, y), 8)) ++changed;
        }
    }
    EXPECT_GT(changed, (kWidth / 4) * (kHeight / 4) / 50);
}

}  // namespace
