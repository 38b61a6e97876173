#include <gtest/gtest.h>

#include "autoplay/AutoPlayer.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Runtime.h"
#include "race/ControllerLvl.h"
#include "race/Player.h"
#include "race/Var.h"
#include "support/CourseSeeds.h"
#include "support/GameHarness.h"
#include "texts/PrivacyPolicyApplyWindow.h"

namespace {

struct Played {
    std::vector<RoundSummary> rounds;
    bool done = false;
};

void AddBot(Played& played, int rounds) {
    GameObject* host = GameObject::Create("AutoPlayer");
    DontDestroyOnLoad(host);
    auto* bot = host->AddComponent<AutoPlayer>();
    bot->rounds = rounds;
    bot->onRound = [&played](const RoundSummary& summary) { played.rounds.push_back(summary); };
    bot->onDone = [&played] { played.done = true; };
}

TEST(AutoplayTest, AcceptsConsentThenPlaysTheTutorialThenARaceOnTheRealScreens) {
    GameHarness game(3, SaveStart::Empty);
    Played played;
    AddBot(played, 2);
    game.LoadGame();
    ASSERT_TRUE(game.RunUntil([&] { return played.done; }, 400.0));
    EXPECT_EQ(game.Prefs().GetInt(PrivacyPolicyApplyWindow::PrefsKeyAppear, 0), 1);
    ASSERT_EQ(played.rounds.size(), 2u);
    const RoundSummary& tutorial = played.rounds[0];
    EXPECT_EQ(tutorial.countGame, 0);
    EXPECT_EQ(tutorial.sizeLvl, 5);
    EXPECT_EQ(tutorial.standings, std::vector<std::string>{"Player"});
    EXPECT_EQ(tutorial.purse, 20);
    const RoundSummary& race = played.rounds[1];
    EXPECT_EQ(race.countGame, 1);
    EXPECT_GE(race.sizeLvl, 7);
    EXPECT_EQ(race.standings.size(), 4u);
    ASSERT_GE(race.place, 0);
    EXPECT_EQ(race.purse, 20 + Var::COINS_PLACE_REWARD[static_cast<size_t>(race.place)]);
    EXPECT_EQ(game.Prefs().GetInt(Var::COUNT_GAME, 0), 2);
}

TEST(AutoplayTest, BotFinishesTheLongestCourse) {
    GameHarness game(SeedForLateCourseOf(24));
    game.Prefs().SetInt(Var::COUNT_GAME, 5);
    Played played;
    AddBot(played, 1);
    game.LoadGame();
    ASSERT_EQ(ControllerLvl::instance->sizeLvl, 24);
    ASSERT_TRUE(game.RunUntil([&] { return played.done; }, 400.0));
    ASSERT_EQ(played.rounds.size(), 1u);
    EXPECT_EQ(played.rounds[0].sizeLvl, 24);
    EXPECT_GT(played.rounds[0].seconds, 10.0);
    EXPECT_LT(played.rounds[0].seconds, 60.0) << "never left trailing a hole round a turning platform";
    // Every platform but the finish passed through a hole, none fallen through.
    EXPECT_EQ(Player::instance->currentScore, 23);
}

}  // namespace
