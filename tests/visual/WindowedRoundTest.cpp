#include "platform/render/RenderFixture.h"

#include "autoplay/AutoPlayer.h"
#include "platform/app/WindowFrame.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/input/TouchJoystick.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/UiScreen.h"
#include "race/ControllerLvl.h"
#include "race/Player.h"
#include "platform/ui/Image.h"
#include "race/Var.h"
#include "screens/ControllerUI.h"
#include "shell/GradientBackground.h"
#include "support/GameHarness.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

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

// The Game scene in the fixture's hidden window, drawn by the window's own draw step each frame.
class WindowedRoundTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        if (IsSkipped()) return;
        frame = std::make_unique<WindowFrame>(*device, *renderer, "en", touchStick);
        PixelSize size = window->DrawableSize();
        ASSERT_EQ(size.width, kWidth);
        frame->SetSize(size.width, size.height);
        game.runtime().AddSystem(frame.get());
        *game.runtime().services().Get<UiScreen>() = UiScreen{size.width, size.height};
    }

    void TearDown() override {
        if (frame) game.runtime().RemoveSystem(frame.get());
        frame.reset();
        RenderFixture::TearDown();
    }

    RgbaImage Shot(const std::string& name) {
        std::optional<RgbaImage> image = renderer->ReadPixels();
        EXPECT_TRUE(image.has_value());
        EXPECT_TRUE(image && image->SavePng(std::string(DROPRACE_BINARY_DIR) + "/screens/" + name));
        return image.value_or(RgbaImage{});
    }

    GameHarness game{11};
    TouchJoystick touchStick;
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

    // The backdrop behind the course shows its colour at the top of the screen.
    Color backdrop = ControllerUI::instance->background->GetComponent<Image>()->color;
    EXPECT_TRUE(Near(At(first, {kWidth * 0.5f, 8.0f}), ToBytes(backdrop), 2)) << "background";
    Rgba ballSeen = At(first, Project(camera, ball));

    EXPECT_FALSE(Near(ballSeen, ToBytes(backdrop), 30)) << "ball";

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
