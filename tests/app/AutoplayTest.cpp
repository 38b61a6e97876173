#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "autoplay/AutoPlayer.h"
#include "platform/adnet/AdPlaceholder.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Log.h"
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

// A seed whose bot buys skins on its start menus.
constexpr std::uint32_t kEconomySeed = 4;

struct Played {
    std::vector<RoundSummary> rounds;
    bool done = false;
    bool stuck = false;
};

AutoPlayer* AddBot(Played& played, int rounds) {
    GameObject* host = GameObject::Create("AutoPlayer");
    DontDestroyOnLoad(host);
    auto* bot = host->AddComponent<AutoPlayer>();
    bot->rounds = rounds;
    bot->onRound = [&played](const RoundSummary& summary) { played.rounds.push_back(summary); };
    bot->onDone = [&played] { played.done = true; };
    bot->onStuck = [&played] { played.stuck = true; };
    return bot;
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

// From a save of six rounds: the beginner reward is collected on the second start menu, this seed's
// bot buys skins in the shop, and a coin gift follows the second round; all of it the same each
// time for the same seed.
TEST(AutoplayTest, SpendsItsCoinsOnTheRealScreensTheSameWayForTheSameSeed) {
    std::vector<std::vector<std::string>> lines;
    std::vector<RoundSummary> first;
    for (int run = 0; run < 2; ++run) {
        GameHarness game(kEconomySeed);
        game.Prefs().SetInt(Var::COUNT_GAME, 6);
        game.Prefs().SetInt(Var::ALL_MONEY, 280);
        Played played;
        AddBot(played, 2);
        game.LoadGame();
        ASSERT_TRUE(game.RunUntil([&] { return played.done; }, 400.0));
        EXPECT_EQ(game.Prefs().GetInt(Var::GIFT_NEW, 0), 1) << "the beginner reward was collected";
        std::vector<std::string> json;
        for (const RoundSummary& round : played.rounds) json.push_back(round.ToJson());
        lines.push_back(json);
        if (run == 0) first = played.rounds;
    }
    EXPECT_EQ(lines[0], lines[1]) << "the same seed, the same rounds and purchases";
    ASSERT_EQ(first.size(), 2u);
    for (const RoundSummary& round : first) {
        SCOPED_TRACE(round.ToJson());
        EXPECT_NE(round.ToJson().find(",\"skin\":" + std::to_string(round.skin) + ",\"owned\":["), std::string::npos);
        EXPECT_TRUE(std::is_sorted(round.owned.begin(), round.owned.end()));
        EXPECT_EQ(round.owned.front(), 0);
        EXPECT_NE(std::find(round.owned.begin(), round.owned.end(), round.skin), round.owned.end()) << "worn, so owned";
        EXPECT_GE(round.purse, 0);
    }
    EXPECT_GT(first.back().owned.size(), 1u) << "coins were spent on a skin";
    EXPECT_NE(first.back().skin, 0) << "and the bought skin is worn";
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

// The tutorial's results pay at once and their button is the next round's, as after a round played
// from a negative count: the bot counts those rounds too, and stops at the last one asked for.
TEST(AutoplayTest, PlaysExactlyTheRoundsAskedFromAnySave) {
    struct Case {
        const char* save;
        SaveStart start;
        std::optional<int> countGame;
        int rounds;
        std::vector<int> played;
    };
    for (const Case& c : {Case{"fresh", SaveStart::Empty, std::nullopt, 1, {0}},
                          {"tutorial done", SaveStart::ConsentGiven, 1, 1, {1}},
                          {"later", SaveStart::ConsentGiven, 3, 2, {3, 4}},
                          {"negative count, read as 0", SaveStart::ConsentGiven, -1, 1, {0}}}) {
        SCOPED_TRACE(c.save);
        GameHarness game(3, c.start);
        if (c.countGame) game.Prefs().SetInt(Var::COUNT_GAME, *c.countGame);
        Played played;
        AddBot(played, c.rounds);
        game.LoadGame();
        ASSERT_TRUE(game.RunUntil([&] { return played.done; }, 400.0));
        // Done, the bot leaves the last results as they are.
        game.RunSeconds(5.0);
        std::vector<int> counts;
        for (size_t i = 0; i < played.rounds.size(); ++i) {
            EXPECT_EQ(played.rounds[i].round, static_cast<int>(i) + 1);
            counts.push_back(played.rounds[i].countGame);
        }
        EXPECT_EQ(counts, c.played);
        EXPECT_EQ(game.Prefs().GetInt(Var::COUNT_GAME, 0), c.played.back() + 1);
        EXPECT_FALSE(played.stuck);
    }
}

TEST(AutoplayTest, TheTimeLimitHoldsForEachRoundNotForTheRun) {
    GameHarness game(3);
    game.Prefs().SetInt(Var::COUNT_GAME, 1);
    Played played;
    // The third round's results answer the rating dialog too.
    AddBot(played, 3)->roundLimit = 45.0;
    game.LoadGame();
    ASSERT_TRUE(game.RunUntil([&] { return played.done || played.stuck; }, 200.0));
    EXPECT_TRUE(played.done);
    EXPECT_EQ(played.rounds.size(), 3u);
    EXPECT_GT(game.Now(), 50.0) << "three rounds outlast one round's limit";
}

TEST(AutoplayTest, AStuckRoundIsLoggedWithEveryRacersScoreAndHeight) {
    std::vector<std::string> errors;
    Log::SetSink([&errors](LogLevel level, std::string_view tag, std::string_view message) {
        if (level == LogLevel::Error && tag == "autoplay") errors.emplace_back(message);
    });
    GameHarness game(3);
    game.Prefs().SetInt(Var::COUNT_GAME, 1);
    Played played;
    // Too short for any round: the bot gives up in the lobby, with the opponents spawned.
    AddBot(played, 1)->roundLimit = 3.0;
    game.LoadGame();
    bool gaveUp = game.RunUntil([&] { return played.stuck; }, 10.0);
    game.RunSeconds(30.0);
    Log::SetSink({});
    ASSERT_TRUE(gaveUp);
    EXPECT_TRUE(played.rounds.empty());
    EXPECT_FALSE(played.done);
    ASSERT_EQ(errors.size(), 1u);
    const std::string& line = errors[0];
    EXPECT_NE(line.find("round 1 has not ended after 3 s"), std::string::npos) << line;
    EXPECT_NE(line.find("Player score 0/"), std::string::npos) << line;
    size_t racers = 0;
    for (size_t at = line.find(" at height "); at != std::string::npos; at = line.find(" at height ", at + 1)) ++racers;
    EXPECT_EQ(racers, 4u) << line;
}

}  // namespace

namespace {

// What the bot met on screen, frame by frame: the full-screen ads, and how each video left, by the
// reward it was asked for.
struct AdsSeen {
    Ref<AdPlaceholder> current;
    bool currentVideo = false;
    bool currentCompleted = false;
    Var::AdsType currentKind = Var::AdsType::DOUBLE_MONEY;
    int stills = 0;
    std::map<Var::AdsType, int> videosWatched;
    std::map<Var::AdsType, int> videosClosedEarly;

    void Look() {
        AdPlaceholder* ad = AdPlaceholder::Showing();
        if (current.get() != ad && current.get() == nullptr && currentVideo) {
            ++(currentCompleted ? videosWatched : videosClosedEarly)[currentKind];
            currentVideo = false;
        }
        if (ad == nullptr || current.get() == ad) {
            if (ad != nullptr) currentCompleted = ad->completed();
            return;
        }
        current = ad;
        currentVideo = ad->video();
        currentCompleted = false;
        currentKind = Var::modeAds;
        if (!ad->video()) ++stills;
    }
};

// With every ad filling, the bot closes each interstitial, takes the results' bonus video or
// declines it, watches it to the end or closes it early, and answers a rating dialog once, low
// with a comment or high: all by the seed. Seeds are tried until each way has been seen.
TEST(AutoplayTest, BotClosesAdsWatchesVideosAndRatesOnceBySeed) {
    std::set<std::string> ways;
    const std::set<std::string> every = {"bonus watched", "bonus closed early", "bonus declined", "rated low", "rated high"};
    for (std::uint32_t seed = 1; seed <= 24 && ways != every; ++seed) {
        SCOPED_TRACE(seed);
        GameHarness game(seed);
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
        // As it stood when the first round was reported: its bonus, and any get-coins video of the
        // shop the bot may have visited before it.
        AdsSeen firstRound;
        game.LoadGame();
        ASSERT_TRUE(game.RunUntil([&] {
            seen.Look();
            if (played.rounds.empty()) firstRound = seen;
            return played.done;
        }, 400.0));
        ASSERT_EQ(played.rounds.size(), 2u);
        const auto& events = game.Events();
        auto sent = [&](const std::string& event) { return static_cast<int>(std::count(events.begin(), events.end(), event)); };
        EXPECT_EQ(seen.stills, sent("AD_INTER_ADMOB"));
        EXPECT_GE(seen.stills, 2) << "after the splash and after the first round";
        EXPECT_EQ(AdPlaceholder::Showing(), nullptr) << "every ad closed";
        const auto bonus = Var::AdsType::DOUBLE_MONEY;
        int watched = firstRound.videosWatched[bonus];
        int closedEarly = firstRound.videosClosedEarly[bonus];
        ASSERT_LE(watched + closedEarly, 1) << "one bonus offer, one video at most";
        int reward = Var::COINS_PLACE_REWARD[static_cast<size_t>(played.rounds[0].place)];
        int coinVideos = firstRound.videosWatched[Var::AdsType::GET_COINS];
        EXPECT_EQ(played.rounds[0].purse, (watched == 1 ? 5 : 1) * reward + coinVideos * Var::COINS_ADS_REWARD)
            << "the bonus only for a video watched to its end";
        ways.insert(watched == 1 ? "bonus watched" : closedEarly == 1 ? "bonus closed early" : "bonus declined");
        int stars = 0;
        for (int star = 1; star <= 5; ++star) stars += star * sent("EV_RateStar" + std::to_string(star));
        if (played.rounds[1].place != 0) {
            EXPECT_EQ(stars, 0) << "only a won round asks for the rating";
            continue;
        }
        ASSERT_GE(stars, 1) << "rated once";
        ASSERT_LE(stars, 5) << "rated once";
        EXPECT_EQ(game.Prefs().GetInt(Var::COUNT_RATE, 1), -1) << "never asked again";
        std::ifstream feedback(game.dataDir() / "feedback.jsonl");
        std::string line;
        bool commented = static_cast<bool>(std::getline(feedback, line));
        EXPECT_EQ(commented, stars <= 3) << "a low rating comes with a comment";
        EXPECT_EQ(game.System().openedUrls().size(), stars <= 3 ? 0u : 1u) << "a high one opens the store page";
        ways.insert(stars <= 3 ? "rated low" : "rated high");
    }
    EXPECT_EQ(ways, every);
}

}  // namespace
