#include "app/ScreenChecks.h"
#include "platform/render/RenderFixture.h"

#include <filesystem>
#include <memory>

#include "ads/ADS.h"
#include "platform/adnet/AdPlaceholder.h"
#include "platform/app/WindowFrame.h"
#include "platform/input/TouchJoystick.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiScreen.h"
#include "race/Var.h"
#include "screens/ControllerUI.h"
#include "shell/DialogRating.h"
#include "shell/Snackbox.h"
#include "support/GameHarness.h"

namespace {

using screen_checks::Box;
using screen_checks::ScreenBox;

struct Shape {
    const char* name;
    int width;
    int height;
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

// The game with the simulated networks, every ad filling at once (but no interstitial, so that
// nothing covers the screens), drawn into a hidden window of the shape under test.
class OverlayScreensTest : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        WindowOptions options;
        options.width = GetParam().width;
        options.height = GetParam().height;
        options.hidden = true;
        options.vsync = false;
        window = Window::Open(options);
        if (!window) GTEST_SKIP() << "no display with OpenGL ES 3.0 (run under xvfb-run)";
        device = std::make_unique<RenderDevice>();
        renderer = Renderer::Create(*device);
        ASSERT_NE(renderer, nullptr);
        BuildSettings settings;
        for (AdFill* fill : {&settings.adNetworkABannerFill, &settings.adNetworkARewardedFill}) *fill = {0.0f, 1.0f};
        for (AdFill* fill : {&settings.adNetworkAInterstitialFill, &settings.adNetworkBInterstitialFill}) *fill = {0.0f, 0.0f};
        game.UseSimulatedAds(settings);
    }
    void TearDown() override {
        if (frame) game.runtime().RemoveSystem(frame.get());
        frame.reset();
        renderer.reset();
        device.reset();
        window.reset();
    }
    // Launches a player who accepted the privacy terms before to the start menu, with the
    // banner, then draws every frame.
    void Launch(int countGame) {
        game.Prefs().SetInt(Var::COUNT_GAME, countGame);
        game.LoadGame();
        frame = std::make_unique<WindowFrame>(*device, *renderer, "en", touchStick);
        PixelSize size = window->DrawableSize();
        frame->SetSize(size.width, size.height);
        game.runtime().AddSystem(frame.get());
        *game.runtime().services().Get<UiScreen>() = UiScreen{size.width, size.height};
        game.RunSeconds(1.2);
    }
    RgbaImage Shot(const std::string& screen) {
        std::optional<RgbaImage> image = renderer->ReadPixels();
        EXPECT_TRUE(image.has_value());
        std::filesystem::create_directories(std::string(DROPRACE_BINARY_DIR) + "/screens");
        std::string path = std::string(DROPRACE_BINARY_DIR) + "/screens/" + screen + "_" + GetParam().name + ".png";
        EXPECT_TRUE(image && image->SavePng(path));
        return image.value_or(RgbaImage{});
    }
    float Scale() const { return static_cast<float>(window->DrawableSize().height) / static_cast<float>(GetParam().height); }

    std::unique_ptr<Window> window;
    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<Renderer> renderer;
    TouchJoystick touchStick;
    std::unique_ptr<WindowFrame> frame;
    GameHarness game{9};
};

// Two seconds into a rewarded video: the countdown and the bar show what is left, the close
// button is there from the start, and nothing of the game shows through.
TEST_P(OverlayScreensTest, RewardedVideoPlaceholder) {
    Launch(2);
    ASSERT_TRUE(ADS::Instance->IsRewardedReady());
    ADS::Instance->ShowVideoAds();
    game.RunSeconds(2.0);
    AdPlaceholder* ad = AdPlaceholder::Showing();
    ASSERT_NE(ad, nullptr);
    RgbaImage image = Shot("ad_rewarded_video");
    EXPECT_EQ(ad->countdown->text, "3");
    EXPECT_NEAR(ad->progress->fillAmount(), 0.4f, 0.01f);
    EXPECT_NE(game.Find("AdClose"), nullptr);
    screen_checks::ExpectPlayable(image, ad->gameObject(), {"Cross"});
    // Opaque over the whole frame: its backdrop's colour at the corners.
    Rgba corner = image.At(2, image.height - 2);
    EXPECT_EQ(corner, image.At(image.width - 2, image.height / 2));
}

// The banner: the full width along the bottom, 50 dp high, and the start menu clear of it.
TEST_P(OverlayScreensTest, BannerAlongTheBottom) {
    Launch(1);
    GameObject* strip = game.Find("Strip");
    ASSERT_NE(strip, nullptr) << "the banner loaded and shows";
    RgbaImage image = Shot("ad_banner");
    Box box = ScreenBox(*strip->GetComponent<RectTransform>());
    float canvasScale = ControllerUI::instance->gameObject().GetComponent<Canvas>()->scaleFactor();
    EXPECT_NEAR(box.left, 0.0f, 0.5f);
    EXPECT_NEAR(box.right, static_cast<float>(image.width), 0.5f);
    EXPECT_NEAR(box.bottom, static_cast<float>(image.height), 0.5f);
    EXPECT_NEAR(box.height(), 150.0f * canvasScale, 0.5f) << "50 dp of a phone 360 dp wide";
    screen_checks::ExpectPlayable(image, *strip, {});
    for (const char* control : {"ButtonSkins", "ButtonRate", "ButtonStart"}) {
        EXPECT_LT(ScreenBox(*game.Find(control)->GetComponent<RectTransform>()).bottom, box.top) << control;
    }
    // The results' buttons too; the results card itself is laid out for portrait screens.
    if (GetParam().height < GetParam().width) return;
    ControllerUI::instance->EndGame();
    game.RunSeconds(3.5);
    Shot("ad_banner_results");
    for (const char* control : {"ButtonGet", "ButtonNo"}) {
        if (GameObject* button = game.Find(control)) {
            EXPECT_LT(ScreenBox(*button->GetComponent<RectTransform>()).bottom, box.top) << control;
        }
    }
}

// After a low rating: five stars, the comment box, the send button, and the ways out.
TEST_P(OverlayScreensTest, RatingDialogAfterALowStar) {
    Launch(3);
    ASSERT_TRUE(game.Tap("ButtonRate"));
    ASSERT_TRUE(game.Tap("Star2"));
    game.RunFrames(2);
    DialogRating* dialog = FindObjectOfType<DialogRating>();
    ASSERT_NE(dialog, nullptr);
    RgbaImage image = Shot("rating_dialog");
    for (const char* shown : {"CommentUser", "ButtonSend", "ButtonNoThanks", "ButtonCloseRate", "Star5"}) {
        EXPECT_NE(game.Find(shown), nullptr) << shown;
    }
    screen_checks::ExpectPlayable(image, *game.Find("Card"), {"Star1", "Star2", "Star3", "Star4", "Star5", "Cross"});
}

// The message bar in view, its longest line in Russian fitted to it.
TEST_P(OverlayScreensTest, MessageBarInView) {
    Launch(1);
    Snackbox::Instance->ShowMessage("Реклама загружается. Попробуйте через несколько секунд");
    game.RunSeconds(0.6);
    RgbaImage image = Shot("message_bar");
    GameObject* bar = game.Find("Snackbox");
    ASSERT_NE(bar, nullptr);
    EXPECT_NEAR(ScreenBox(*bar->GetComponent<RectTransform>()).top, 0.0f, 0.5f) << "dropped to the top edge";
    screen_checks::ExpectPlayable(image, *bar, {});
}

INSTANTIATE_TEST_SUITE_P(Shapes, OverlayScreensTest,
                         ::testing::Values(Shape{"portrait", 540, 960}, Shape{"landscape", 1280, 720}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
