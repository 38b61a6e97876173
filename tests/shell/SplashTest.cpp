#include <gtest/gtest.h>

#include "ads/ADS.h"
#include "platform/adnet/ScriptedNetworkA.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Runtime.h"
#include "support/GameHarness.h"

namespace {

using Answer = ScriptedNetworkA::Answer;
using Kind = ScriptedNetworkA::Kind;

// The start scene as a launch brings it up, run until it hands over to the Game scene.
double SecondsToGame(GameHarness& game, const std::function<void()>& meanwhile = {}) {
    game.runtime().scenes().LoadScene("Start");
    double start = game.Now();
    game.RunFrames(1);
    while (ActiveSceneName() != "Game" && game.Now() - start < 6.0) {
        if (meanwhile) meanwhile();
        game.RunFrames(1);
    }
    EXPECT_EQ(ActiveSceneName(), "Game");
    return game.Now() - start;
}

// The splash gives the interstitial up to seven waits of 0.5 s; one that has loaded ends them,
// and the Game scene loads in the next frame.
TEST(SplashTest, WaitsForTheInterstitialAtMostThreeAndAHalfSeconds) {
    struct Case {
        const char* name;
        Answer answer;
        double loadsAt;
        int waits;
    };
    for (const Case& c : {Case{"loaded at once", Answer::Fill, 0.0, 0}, Case{"loads after 1.2 s", Answer::Wait, 1.2, 3},
                          Case{"never loads", Answer::Fail, 0.0, 7}}) {
        SCOPED_TRACE(c.name);
        GameHarness game(3);
        game.NetworkA().interstitialAnswer = c.answer;
        double entered = SecondsToGame(game, [&] {
            if (c.loadsAt > 0.0 && game.Now() >= c.loadsAt) game.NetworkA().AnswerLoad(Kind::Interstitial, true);
        });
        // The start scene's frame, the waits, and the frame that loads the Game scene.
        EXPECT_NEAR(entered, 0.5 * c.waits + 2.0 / 60.0, 0.5 / 60.0);
        bool shown = c.answer != Answer::Fail;
        EXPECT_EQ(game.NetworkA().interstitialShows(), shown ? 1 : 0);
        // The splash opened the opportunity at 1: shown it clears, else it counts on.
        EXPECT_EQ(ADS::countADS, shown ? 0 : 2);
    }
}

// The first frame is the bare clear; the pictures come with the second, the icon turning.
TEST(SplashTest, ShowsItsPicturesFromTheSecondFrameAndSpinsItsIcon) {
    GameHarness game(3);
    game.runtime().scenes().LoadScene("Start");
    game.RunFrames(1);
    EXPECT_EQ(game.Find("SplashArt"), nullptr);
    game.RunFrames(1);
    EXPECT_NE(game.Find("SplashArt"), nullptr);
    GameObject* loading = game.Find("Loading");
    ASSERT_NE(loading, nullptr);
    Vec3 before = loading->transform().localRotation() * Vec3{1.0f, 0.0f, 0.0f};
    game.RunSeconds(0.25);
    Vec3 quarter = loading->transform().localRotation() * Vec3{1.0f, 0.0f, 0.0f};
    EXPECT_NEAR(Dot(quarter, before), 0.0f, 0.05f) << "a quarter turn about z in a quarter second";
    EXPECT_NEAR(quarter.z, 0.0f, 1e-4f);
    game.RunSeconds(0.75);
    EXPECT_NEAR(Dot(loading->transform().localRotation() * Vec3{1.0f, 0.0f, 0.0f}, before), 1.0f, 0.01f) << "a whole turn a second";
}

// Only a player who accepted the privacy terms in an earlier run gets the banner asked for.
TEST(SplashTest, AsksForTheBannerOnlyWithConsent) {
    for (int consent : {0, 1}) {
        SCOPED_TRACE(consent);
        GameHarness game(3);
        game.Prefs().SetInt("PrivacyPolicyApplyWindow.Appear", consent);
        game.NetworkA().bannerAnswer = Answer::Fill;
        SecondsToGame(game);
        // The manager shows one at its start, the splash asks for a fresh one at its end.
        EXPECT_EQ(game.NetworkA().bannersMade(), consent == 1 ? 2 : 0);
        EXPECT_EQ(game.NetworkA().bannerShown(), consent == 1);
    }
}

// Loading the start scene again (as the consent window's decline does) keeps the one manager;
// the new copy removes itself and never touches the networks.
TEST(SplashTest, AStartSceneLoadedAgainKeepsTheOneAdManager) {
    GameHarness game(3, SaveStart::Empty);
    game.LoadGame();
    ADS* manager = ADS::Instance.get();
    size_t loads = game.NetworkA().loads().size();
    SecondsToGame(game);
    EXPECT_EQ(ADS::Instance.get(), manager);
    EXPECT_EQ(FindObjectsOfType<ADS>().size(), 1u);
    EXPECT_EQ(game.NetworkA().loads().size(), loads);
}

}  // namespace
