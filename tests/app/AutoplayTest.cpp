#include <gtest/gtest.h>

#include <fstream>

#include "autoplay/AutoPlayer.h"
#include "platform/adnet/AdPlaceholder.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"
#include "platform/system/RecordingSystem.h"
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

namespace {

// What the bot met on screen, frame by frame: the full-screen ads, and how each video left.
struct AdsSeen {
    Ref<AdPlaceholder> current;
    bool currentVideo = false;
    bool currentCompleted = false;
    int stills = 0;
    int videosWatched = 0;
    int videosClosedEarly = 0;

    void Look() {
        AdPlaceholder* ad = AdPlaceholder::Showing();
        if (current.get() != ad && current.get() == nullptr && currentVideo) {
            ++(currentCompleted ? videosWatched : videosClosedEarly);
            currentVideo = false;
        }
        if (ad == nullptr || current.get() == ad) {
            if (ad != nullptr) currentCompleted = ad->completed();
            return;
        }
        current = ad;
        currentVideo = ad->video();
        currentCompleted = false;
        if (!ad->video()) ++stills;
    }
};

// With every ad filling, the bot closes each interstitial, takes the results' bonus video or
// declines it, watches it to the end or closes it early, and answers the rating dialog once:
// all by the seed.
TEST(AutoplayTest, BotClosesAdsWatchesVideosAndRatesOnceBySeed) {
    struct Case {
        std::uint32_t seed;
        int watched;
        int closedEarly;
        int stars;
    };
    for (const Case& c : {Case{7, 1, 0, 2}, Case{1, 0, 1, 5}, Case{4, 0, 0, 1}}) {
        SCOPED_TRACE(c.seed);
        GameHarness game(c.seed);
        BuildSettings settings;
        for (AdFill* fill : {&settings.adNetworkABannerFill, &settings.adNetworkAInterstitialFill, &settings.adNetworkARewardedFill,
                             &settings.adNetworkBInterstitialFill, &settings.adNetworkBRewardedFill}) {
            *fill = {0.5f, 1.0f};
        }
        game.UseSimulatedAds(settings);
        // A bonus offer, then a round whose win asks for a rating.
        game.Prefs().SetInt(Var::COUNT_GAME, 2);
        Played played;
        AddBot(played, 2);
        AdsSeen seen;
        game.LoadGame();
        ASSERT_TRUE(game.RunUntil([&] {
            seen.Look();
            return played.done;
        }, 400.0));
        ASSERT_EQ(played.rounds.size(), 2u);
        const auto& events = game.Events();
        auto sent = [&](const std::string& event) { return static_cast<int>(std::count(events.begin(), events.end(), event)); };
        EXPECT_EQ(seen.stills, sent("AD_INTER_ADMOB"));
        EXPECT_GE(seen.stills, 2) << "after the splash and after the first round";
        EXPECT_EQ(AdPlaceholder::Showing(), nullptr) << "every ad closed";
        EXPECT_EQ(seen.videosWatched, c.watched);
        EXPECT_EQ(seen.videosClosedEarly, c.closedEarly);
        int reward = Var::COINS_PLACE_REWARD[static_cast<size_t>(played.rounds[0].place)];
        EXPECT_EQ(played.rounds[0].purse, (c.watched == 1 ? 5 : 1) * reward) << "the bonus only for a video watched to its end";
        ASSERT_EQ(played.rounds[1].place, 0) << "a won round asks for the rating";
        EXPECT_EQ(sent("EV_RateStar" + std::to_string(c.stars)), 1);
        EXPECT_EQ(game.Prefs().GetInt(Var::COUNT_RATE, 1), -1) << "rated once, never asked again";
        std::ifstream feedback(game.dataDir() / "feedback.jsonl");
        std::string line;
        bool commented = static_cast<bool>(std::getline(feedback, line));
        EXPECT_EQ(commented, c.stars <= 3) << "a low rating comes with a comment";
        EXPECT_EQ(game.System().openedUrls().size(), c.stars <= 3 ? 0u : 1u) << "a high one opens the store page";
    }
}

}  // namespace
