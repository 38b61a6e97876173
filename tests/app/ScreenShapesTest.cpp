#include <gtest/gtest.h>

#include <fmt/format.h>

#include "autoplay/AutoPlayer.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Runtime.h"
#include "race/ControllerLvl.h"
#include "race/Player.h"
#include "race/Var.h"
#include "support/GameHarness.h"
#include "support/GameWindow.h"
#include "texts/Localizator.h"

namespace {

struct Shape {
    int width;
    int height;
};

struct Case {
    const char* language;
    Language table;
    Shape shape;
};

std::string Name(const Case& c, const char* screen) {
    return fmt::format("{}_{}x{}_{}", screen, c.shape.width, c.shape.height, c.language);
}

class ScreenShapesTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        // The language is chosen once per process; the table is switched after that choice.
        Localizator::GetTextValue("Common.Yes", false);
        Localizator::activeLanguage = GetParam().table;
        window = std::make_unique<GameWindow>(game, GetParam().shape.width, GetParam().shape.height);
        if (!window->open()) GTEST_SKIP() << "no display with OpenGL ES 3.0 (run under xvfb-run)";
    }
    void TearDown() override { Localizator::activeLanguage = Language::EN; }

    GameHarness game{7};
    std::unique_ptr<GameWindow> window;
};

TEST_P(ScreenShapesTest, EveryScreenFitsAndReads) {
    const Case& c = GetParam();
    game.LoadGame();
    game.RunSeconds(1.2);
    window->Shot(Name(c, "menu_first"));
    ASSERT_TRUE(game.Tap("ButtonSettings"));
    game.RunSeconds(0.3);
    window->Shot(Name(c, "settings"));
    ASSERT_TRUE(game.Tap("ButtonCloseSettings"));
    ASSERT_TRUE(game.Tap("ButtonStart"));
    game.RunSeconds(1.0);
    window->Shot(Name(c, "tutorial"));

    game.Prefs().SetInt(Var::COUNT_GAME, 2);
    game.Prefs().SetInt(Var::ALL_MONEY, 120);
    game.LoadGame();
    game.RunSeconds(1.2);
    window->Shot(Name(c, "menu"));
    GameObject* host = GameObject::Create("AutoPlayer");
    DontDestroyOnLoad(host);
    host->AddComponent<AutoPlayer>()->rounds = 1;
    game.RunSeconds(1.5);
    window->Shot(Name(c, "lobby"));
    ASSERT_TRUE(game.RunUntil([] { return ControllerLvl::isGame; }, 10.0));
    game.RunSeconds(0.5);
    window->Shot(Name(c, "race1"));
    game.RunSeconds(3.0);
    window->Shot(Name(c, "race2"));
    game.RunSeconds(3.0);
    window->Shot(Name(c, "race3"));
    ASSERT_TRUE(game.RunUntil([this] { return game.Find("PanelEndGame") != nullptr; }, 120.0));
    game.RunSeconds(1.2);
    window->Shot(Name(c, "results"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapesTest,
                         ::testing::Values(Case{"en", Language::EN, {540, 960}}, Case{"en", Language::EN, {1280, 720}},
                                           Case{"ar", Language::AR, {360, 640}}, Case{"ar", Language::AR, {1920, 1080}},
                                           Case{"en", Language::EN, {1080, 1920}}),
                         [](const auto& info) {
                             return fmt::format("{}_{}x{}", info.param.language, info.param.shape.width,
                                                info.param.shape.height);
                         });

}  // namespace
