#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "autoplay/AutoPlayer.h"
#include "content/Palette.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Runtime.h"
#include "race/ControllerLvl.h"
#include "race/FinishPlatform.h"
#include "race/Name.h"
#include "race/Player.h"
#include "race/Var.h"
#include "support/GameHarness.h"
#include "support/GameWindow.h"
#include "support/ScreenCheck.h"
#include "texts/Localizator.h"

namespace {

using ::testing::IsEmpty;

struct Case {
    const char* language;
    Language table;
    int width;
    int height;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.language << " " << c.width << "x" << c.height; }

// The game's screens in one window shape and language, each checked as it settles: nothing cut
// off, controls large enough, texts and icons in contrast; and in the race, the player's ball and
// its label in view.
class ScreenShapesTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        // The language is chosen once per process; the table is switched after that choice.
        Localizator::GetTextValue("Common.Yes", false);
        Localizator::activeLanguage = GetParam().table;
        window = std::make_unique<GameWindow>(game, GetParam().width, GetParam().height);
        if (!window->open()) GTEST_SKIP() << "no display with OpenGL ES 3.0 (run under xvfb-run)";
    }
    void TearDown() override { Localizator::activeLanguage = Language::EN; }

    // The screen as it stands, kept for a look and checked.
    void Look(const char* screen) {
        SCOPED_TRACE(screen);
        const Case& c = GetParam();
        RgbaImage shown = window->Shot(fmt::format("{}_{}x{}_{}", screen, c.width, c.height, c.language));
        ScreenCheck check([this] { return window->Draw(); });
        EXPECT_THAT(check.Check(shown), IsEmpty());
    }

    // The player's ball is seen, and over it its label in the player's colour.
    void BallAndLabelInView(const char* moment) {
        SCOPED_TRACE(moment);
        RgbaImage picture = window->Shot(fmt::format("{}_{}x{}_{}", moment, GetParam().width, GetParam().height,
                                                     GetParam().language));
        Player* player = Player::instance.get();
        ASSERT_NE(player, nullptr);
        Vec3 centre = player->transform().position();
        Vec2 ball = window->Project(centre);
        ASSERT_TRUE(ball.x >= 0 && ball.y >= 0 && ball.x < picture.width && ball.y < picture.height) << "ball on screen";
        // Much of the white ball shows, even as it sinks into a hole: no platform or cube hides it.
        RenderCamera camera = window->Camera();
        float radius = Length(window->Project(centre + camera.rotation * Vec3{0.3f, 0.0f, 0.0f}) - ball);
        int inDisc = 0;
        int white = 0;
        for (int y = static_cast<int>(ball.y - radius); y <= static_cast<int>(ball.y + radius); ++y) {
            for (int x = static_cast<int>(ball.x - radius); x <= static_cast<int>(ball.x + radius); ++x) {
                if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) continue;
                if (Length(Vec2{static_cast<float>(x), static_cast<float>(y)} - ball) > radius * 0.8f) continue;
                ++inDisc;
                Color c = ScreenCheck::ColorOf(picture.At(x, y));
                if (std::min({c.r, c.g, c.b}) > 0.55f && std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 0.15f) ++white;
            }
        }
        EXPECT_GT(white, inDisc / 4) << "the white ball itself, not what hides it";
        // The label stands just above the ball: its gold backing, with dark ink on it.
        int gold = 0;
        int ink = 0;
        int reach = picture.height / 6;
        for (int y = std::max(0, static_cast<int>(ball.y) - reach); y < static_cast<int>(ball.y); ++y) {
            for (int x = std::max(0, static_cast<int>(ball.x) - reach); x < std::min(picture.width, static_cast<int>(ball.x) + reach); ++x) {
                Color c = ScreenCheck::ColorOf(picture.At(x, y));
                if (ScreenCheck::Contrast(c, palette::kPlayer) < 1.05f && std::abs(c.b - palette::kPlayer.b) < 0.06f) ++gold;
                if (ScreenCheck::Contrast(c, palette::kPlayerLabel) < 1.3f) ++ink;
            }
        }
        float share = static_cast<float>(std::min(picture.width, picture.height)) / 540.0f;
        EXPECT_GT(gold, static_cast<int>(300 * share * share)) << "the player's label backing";
        EXPECT_GT(ink, static_cast<int>(40 * share * share)) << "its name";
        EXPECT_GE(ScreenCheck::Contrast(palette::kPlayerLabel, palette::kPlayer), ScreenCheck::kTextContrast);
    }

    // From just above a hole of the platform the player is on.
    static void DropThroughAHole() {
        Player& player = *Player::instance;
        const auto& holes = ControllerLvl::instance->targetArray[static_cast<size_t>(player.currentScore)];
        player.transform().SetPosition(holes[0]->transform().position() + Vec3{0.0f, 0.2f, 0.0f});
        player.GetComponent<Rigidbody>()->SetVelocity({0.0f, -2.0f, 0.0f});
    }

    GameHarness game{7};
    std::unique_ptr<GameWindow> window;
};

TEST_P(ScreenShapesTest, EveryScreenFitsReadsAndKeepsTheBallInView) {
    // A first launch: the short menu, the settings, the tutorial.
    game.LoadGame();
    game.RunSeconds(1.2);
    Look("menu_first");
    ASSERT_TRUE(game.Tap("ButtonSettings"));
    game.RunSeconds(0.3);
    Look("settings");
    ASSERT_TRUE(game.Tap("ButtonCloseSettings"));
    ASSERT_TRUE(game.Tap("ButtonStart"));
    game.RunSeconds(1.2);
    Look("tutorial");

    // A later round with a bonus offer: the full menu, the lobby, the race, the results.
    game.Prefs().SetInt(Var::COUNT_GAME, 2);
    game.Prefs().SetInt(Var::ALL_MONEY, 120);
    game.Prefs().SetString(Var::PLAYER_NAME, "Maximiliano_1999");
    game.LoadGame();
    game.RunSeconds(1.2);
    Look("menu");
    GameObject* host = GameObject::Create("AutoPlayer");
    DontDestroyOnLoad(host);
    host->AddComponent<AutoPlayer>()->rounds = 1;
    game.RunSeconds(1.2);
    Look("lobby");
    // The count stands clear of the ball it counts down for.
    ASSERT_TRUE(game.RunUntil([this] { return game.Find("TextCounter") != nullptr; }, 10.0));
    game.RunSeconds(0.8);
    BallAndLabelInView("countdown");
    ASSERT_TRUE(game.RunUntil([] { return ControllerLvl::isGame; }, 10.0));
    game.RunSeconds(0.4);
    BallAndLabelInView("race_start");
    // The player is dropped through holes from here on, to be quick about it; the bot stops, so
    // that it does not drop it in between as well.
    host->SetActive(false);
    DropThroughAHole();
    ASSERT_TRUE(game.RunUntil([] { return Player::instance->currentScore >= 1; }, 5.0));
    game.RunSeconds(1.2);
    BallAndLabelInView("race_after_a_drop");
    Look("race");
    DropThroughAHole();
    ASSERT_TRUE(game.RunUntil([] { return Player::instance->currentScore >= 2; }, 5.0));
    game.RunSeconds(1.2);
    BallAndLabelInView("race_further_down");
    // The player is put on the finish.
    auto* finish = FindObjectOfType<FinishPlatform>();
    ASSERT_NE(finish, nullptr);
    Player::instance->transform().SetPosition(finish->transform().position() + Vec3{0.0f, 0.5f, 0.0f});
    ASSERT_TRUE(game.RunUntil([this] { return game.Find("PanelEndGame") != nullptr; }, 5.0));
    game.RunSeconds(1.2);
    Look("results_bonus");
    game.RunSeconds(2.0);
    Look("results_decline");
    ASSERT_TRUE(game.Tap("ButtonNo"));
    game.RunSeconds(1.2);
    Look("results_paid");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapesTest,
                         ::testing::Values(Case{"en", Language::EN, 540, 960}, Case{"en", Language::EN, 360, 640},
                                           Case{"en", Language::EN, 1080, 1920}, Case{"en", Language::EN, 1280, 720},
                                           Case{"en", Language::EN, 1920, 1080}, Case{"ar", Language::AR, 540, 960},
                                           Case{"ar", Language::AR, 360, 640}, Case{"ar", Language::AR, 1080, 1920},
                                           Case{"ar", Language::AR, 1280, 720}, Case{"ar", Language::AR, 1920, 1080}),
                         [](const auto& info) {
                             return fmt::format("{}_{}x{}", info.param.language, info.param.width, info.param.height);
                         });

}  // namespace
