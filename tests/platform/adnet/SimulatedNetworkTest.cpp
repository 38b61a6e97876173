/*
 * Drives the two simulated ad networks frame by frame on a test runtime and checks loading,
 * showing, closing and rewards. Loads finish and placeholders age only as Run advances frames, so
 * the tests place their checks just before and just after a moment of game time. The views are
 * bare objects, which the tests look up by name or through AdPlaceholder::Showing. Outcomes arrive
 * through callbacks that count or collect them.
 */
#include "platform/adnet/SimulatedNetworkA.h"
#include "platform/adnet/SimulatedNetworkB.h"

#include <gtest/gtest.h>

#include "platform/adnet/AdPlaceholder.h"
#include "platform/runtime/Runtime.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Placeholders without pictures: a root with its AdPlaceholder and a close button object.
Template Placeholder(const char* name) {
    // The lambda keeps only the pointer, so the name must outlive the Template; the string
    // literals passed here do.
    return Template(name, [name](Transform* parent) {
        GameObject* root = GameObject::Create(name, parent);
        auto* ad = root->AddComponent<AdPlaceholder>();
        // Handed to the placeholder so that tests can tell from this object whether the ad offers
        // its close button.
        ad->closeButton = GameObject::Create("AdClose", &root->transform());
        return root;
    });
}

AdViews Views() {
    Template banner("Banner", [](Transform* parent) { return GameObject::Create("Banner", parent); });
    return {Placeholder("Interstitial"), Placeholder("Video"), banner};
}

class SimulatedNetworkTest : public ::testing::Test {
protected:
    // Rounds to whole frames at 60 a second: 0.05 s is 3 frames and 1.9 s is 114.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) runtime.Frame(kFrame);
    }
    // Objects that are inactive or about to be destroyed are passed over, so null means nothing of
    // that name is showing, not that none was made.
    GameObject* Find(const char* name) {
        for (const auto& object : runtime.objects()) {
            if (object->name == name && !object->pendingDestroy && object->activeInHierarchy()) return object.get();
        }
        return nullptr;
    }

    Runtime runtime{1};
};

TEST_F(SimulatedNetworkTest, LoadsFillAfterTheirDelayWithTheirChance) {
    struct Case {
        AdFill fill;
        bool filled;
    };
    // The rates 1 and 0 make the outcome certain whatever the seed draws.
    for (const Case& c : {Case{{1.5f, 1.0f}, true}, Case{{0.5f, 0.0f}, false}}) {
        SCOPED_TRACE(c.fill.fillRate);
        BuildSettings settings;
        settings.adNetworkAInterstitialFill = c.fill;
        settings.adNetworkABannerFill = c.fill;
        SimulatedNetworkA network(settings, Views(), 7);
        std::unique_ptr<InterstitialAd> interstitial = network.CreateInterstitial("unit");
        std::unique_ptr<BannerView> banner = network.CreateBanner("unit");
        int loaded = 0;
        int failed = 0;
        banner->onAdLoaded = [&] { ++loaded; };
        banner->onAdFailedToLoad = [&](const std::string&) { ++failed; };
        interstitial->LoadAd({});
        banner->LoadAd({});
        // For the 1.5 s load this stops after 87 frames, 3 short of the 90 it needs; the 6 frames
        // run below carry it past that point.
        Run(c.fill.loadSeconds - 0.05);
        EXPECT_FALSE(interstitial->IsLoaded());
        EXPECT_EQ(loaded + failed, 0);
        Run(0.1);
        EXPECT_EQ(interstitial->IsLoaded(), c.filled);
        EXPECT_EQ(loaded, c.filled ? 1 : 0);
        EXPECT_EQ(failed, c.filled ? 0 : 1);
        EXPECT_EQ(Find("Banner") != nullptr, c.filled) << "a filled banner shows its strip";
        banner->Hide();
        EXPECT_EQ(Find("Banner"), nullptr);
        banner.reset();
        Run(0.1);
    }
}

// The same seed fills the same loads; the draws are the network's own.
TEST_F(SimulatedNetworkTest, TheSeedReplaysTheFills) {
    // Makes a new network for each call, so its draws start from the seed again. Every load takes
    // 0.1 s and gets 0.2 s to finish, so IsLoaded shows the result of the draw and not a load
    // still under way.
    auto fills = [this](std::uint32_t seed) {
        BuildSettings settings;
        settings.adNetworkAInterstitialFill = {0.1f, 0.5f};
        SimulatedNetworkA network(settings, Views(), seed);
        std::vector<bool> drawn;
        for (int i = 0; i < 24; ++i) {
            std::unique_ptr<InterstitialAd> ad = network.CreateInterstitial("unit");
            ad->LoadAd({});
            Run(0.2);
            drawn.push_back(ad->IsLoaded());
        }
        return drawn;
    };
    int gameDraw = runtime.random().Range(0, 1000);
    std::vector<bool> first = fills(3);
    EXPECT_EQ(fills(3), first);
    EXPECT_NE(fills(4), first);
    // With 24 loads at even chance both outcomes must turn up at least five times, so a network
    // that always fills or never does is caught.
    EXPECT_GT(std::count(first.begin(), first.end(), true), 4);
    EXPECT_GT(std::count(first.begin(), first.end(), false), 4);
    runtime.random().Seed(1);
    EXPECT_EQ(runtime.random().Range(0, 1000), gameDraw) << "the game's own draws are untouched";
}

// A video pays at its end, not on a close before it; an interstitial closes only after 2 s.
TEST_F(SimulatedNetworkTest, PlaceholdersRunOnGameTime) {
    BuildSettings settings;
    // No delay and a certain fill, so a few frames are enough to have an ad ready.
    settings.adNetworkAInterstitialFill = {0.0f, 1.0f};
    settings.adNetworkARewardedFill = {0.0f, 1.0f};
    SimulatedNetworkA network(settings, Views(), 1);
    RewardBasedVideoAd& video = network.RewardedVideo();
    int rewarded = 0;
    int closed = 0;
    video.onAdRewarded = [&](const AdReward&) { ++rewarded; };
    video.onAdClosed = [&] { ++closed; };
    for (bool watch : {false, true}) {
        SCOPED_TRACE(watch ? "watched" : "closed early");
        video.LoadAd({}, "unit");
        Run(0.05);
        ASSERT_TRUE(video.IsLoaded());
        video.Show();
        // Showing uses up the loaded ad, which is why each pass loads again.
        EXPECT_FALSE(video.IsLoaded());
        // The watched pass goes just beyond the video's end, while the other closes it after 2 s,
        // before the reward is earned.
        Run(watch ? 5.05 : 2.0);
        AdPlaceholder* shown = AdPlaceholder::Showing();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->closable()) << "a video may be closed at any time";
        shown->Close();
        Run(0.05);
        EXPECT_EQ(AdPlaceholder::Showing(), nullptr);
    }
    // Totals over both passes: each one closed the video, but only the watched one paid.
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(closed, 2);

    std::unique_ptr<InterstitialAd> interstitial = network.CreateInterstitial("unit");
    interstitial->LoadAd({});
    Run(0.05);
    interstitial->Show();
    Run(1.9);
    AdPlaceholder* shown = AdPlaceholder::Showing();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(Find("AdClose"), nullptr) << "no close button before 2 s";
    // This early close must be ignored. The next 0.2 s take the ad to 2.1 s, where the same
    // placeholder is still up and its button has appeared.
    shown->Close();
    Run(0.2);
    ASSERT_EQ(AdPlaceholder::Showing(), shown) << "not closed before 2 s";
    EXPECT_NE(Find("AdClose"), nullptr);
    shown->Close();
    Run(0.05);
    EXPECT_EQ(AdPlaceholder::Showing(), nullptr);
}

// The back key goes to the ad on screen: it closes it once that may be, and the game below never
// sees the key held.
TEST_F(SimulatedNetworkTest, TheBackKeyIsTheAdsWhileItShows) {
    BuildSettings settings;
    settings.adNetworkAInterstitialFill = {0.0f, 1.0f};
    SimulatedNetworkA network(settings, Views(), 1);
    std::unique_ptr<InterstitialAd> interstitial = network.CreateInterstitial("unit");
    interstitial->LoadAd({});
    Run(0.05);
    interstitial->Show();
    for (double at : {1.0, 2.5}) {
        SCOPED_TRACE(at);
        // The second pass waits only 1.5 s more, since 1 s has already gone by, so the key is
        // pressed at about 1 s and then at just over 2.5 s.
        Run(at - (at > 2.0 ? 1.0 : 0.0));
        runtime.keys().Set(KeyCode::Escape, true);
        Run(1.0 / 60.0);
        EXPECT_FALSE(runtime.keys().Held(KeyCode::Escape));
        // One frame takes the key from the game, and this further one lets a permitted close take
        // effect before the check.
        Run(1.0 / 60.0);
        EXPECT_EQ(AdPlaceholder::Showing() == nullptr, at > 2.0);
    }
}

TEST_F(SimulatedNetworkTest, NetworkBKeepsItsPlacementsLoadedAndReportsHowAShowEnded) {
    // Each placement loads for 0.5 s and is certain to fill, so the 0.6 s waits below are enough
    // for a first load or a reload.
    std::vector<SimulatedNetworkB::Placement> placements{{"video", true, {0.5f, 1.0f}}, {"still", false, {0.5f, 1.0f}}};
    SimulatedNetworkB network(placements, Views(), 1);
    EXPECT_FALSE(network.IsReady("video")) << "nothing before it is initialised";
    network.Initialize("7319042");
    Run(0.6);
    EXPECT_TRUE(network.IsReady("video"));
    EXPECT_FALSE(network.IsReady("other"));
    std::vector<ShowResult> results;
    auto note = [&](ShowResult result) { results.push_back(result); };
    // An unknown placement puts nothing on screen and reports Failed, so the video can be shown
    // right after it.
    network.Show("other", note);
    network.Show("video", note);
    EXPECT_FALSE(network.IsReady("video"));
    Run(1.0);
    AdPlaceholder::Showing()->Close();
    Run(0.6);
    EXPECT_TRUE(network.IsReady("video")) << "loaded again after the show";
    network.Show("video", note);
    Run(5.1);
    AdPlaceholder::Showing()->Close();
    // This placement has been ready since the first wait, so it needs no loading time of its own;
    // 2.1 s takes it past the moment when it may be closed.
    network.Show("still", note);
    Run(2.1);
    AdPlaceholder::Showing()->Close();
    // In order: the unknown placement, the video closed after 1 s, the video watched to its end
    // and the still ad. No frame runs after the last close, so its result must be in by then.
    EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Failed, ShowResult::Skipped, ShowResult::Finished, ShowResult::Finished}));
}

}  // namespace
