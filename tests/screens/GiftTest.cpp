/*
 * Tests the two gift dialogs that can cover a round's results: one pays coins, the other unlocks a
 * skin. PlayToDialogs plays a round up to the moment a dialog is due, or ControllerUI opens one
 * directly when many draws are needed. Taking a gift sets Var::modeAds, and the reward comes later
 * through GetReward, which the tests call themselves in place of a finished video. While a dialog
 * is open the results are hidden and the camera stands still; closing it by a decline or a reward
 * brings both back.
 */
#include "screens/RoundFixture.h"

#include <algorithm>
#include <set>

#include "platform/audio/RecordingAudio.h"
#include "platform/ui/UiModel.h"
#include "race/CameraFollow.h"
#include "screens/PanelGift.h"
#include "screens/PanelGiftSkin.h"
#include "skins/ControllerSkin.h"

namespace {

class GiftTest : public RoundFixture {
protected:
    // The results of the round played with `countGame`, and the 2 s after which its dialogs come.
    void PlayToDialogs(int countGame, int purse = 0) {
        Launch(countGame, purse);
        StartRace();
        FinishAt(1);
        // The 0.1 s beyond the two seconds makes sure that the delay has passed, so a dialog is
        // already about 0.1 s old when a test begins to look at it.
        game.RunSeconds(2.1);
    }
    static bool Following() { return FindObjectOfType<CameraFollow>()->enabled(); }
    bool Heard(const std::string& line) {
        const auto& log = game.Audio().log();
        return std::find(log.begin(), log.end(), line) != log.end();
    }
    bool Highlighted(const char* button) const {
        GameObject* object = game.Find(button);
        // A missing button counts as not highlighted, so callers need no check of their own. A
        // button that exists must have a Highlight child.
        return object != nullptr && object->transform().Find("Highlight")->gameObject().activeSelf();
    }
    void ExpectResultsBack() {
        EXPECT_NE(game.Find("PanelEndGame"), nullptr) << "the results are back";
        EXPECT_TRUE(Following()) << "the camera follows again";
    }
};

TEST_F(GiftTest, TheCoinGiftCoversTheResultsStillsTheCameraAndADeclineGivesThemBack) {
    PlayToDialogs(3);
    ASSERT_NE(game.Find("PanelGift"), nullptr);
    // The event carries the number of the round just finished, one more than the saved count: 3
    // gives 4 here, and a count of 1 gives EV_ShowGiftSkin2 in the skin tests.
    EXPECT_TRUE(Sent("EV_ShowGift4"));
    EXPECT_EQ(game.Find("PanelEndGame"), nullptr);
    EXPECT_TRUE(ControllerLvl::isGame) << "the hidden results raise the race flag";
    EXPECT_FALSE(Following());
    EXPECT_TRUE(Heard("play gift"));
    Vec3 box = game.Find("Gift")->transform().localScale();
    game.RunSeconds(0.3);
    EXPECT_NE(game.Find("Gift")->transform().localScale().x, box.x) << "the box shakes";
    ASSERT_TRUE(game.Tap("ButtonNoGift"));
    EXPECT_TRUE(Sent("BTN_Gift_Cancel"));
    game.RunFrames(1);
    EXPECT_EQ(game.Find("PanelGift"), nullptr);
    ExpectResultsBack();
    EXPECT_EQ(game.Text("TextResult"), "GAME OVER") << "the results as they were";
    game.RunSeconds(1.1);
    EXPECT_EQ(SavedPurse(), 0) << "declining pays nothing, and the reward waits for its button";
}

TEST_F(GiftTest, AnOpenedCoinGiftCountsItsCoinsDownIntoThePurseThenClosesByItself) {
    PlayToDialogs(3, 40);
    ASSERT_TRUE(game.Tap("ButtonOpenGift"));
    EXPECT_TRUE(Sent("BTN_Gift_Take"));
    EXPECT_EQ(Var::modeAds, Var::AdsType::GET_GIFT);
    // Tapping the open button just asks for the video. These frames show that the dialog waits and
    // keeps its button until GetReward is called.
    game.RunFrames(2);
    ASSERT_NE(game.Find("ButtonOpenGift"), nullptr) << "nothing changes before the video pays";
    FindObjectOfType<PanelGift>()->GetReward();
    EXPECT_EQ(game.Find("StepQuestion"), nullptr);
    EXPECT_EQ(game.Find("Gift"), nullptr);
    // Read before another frame runs, while the label still holds the whole amount; from then on
    // it counts down.
    int coins = std::stoi(game.Text("TextCoin"));
    EXPECT_GE(coins, Var::COINS_MIN_GIFT);
    // The upper bound is exclusive, hence less-than here and a highest draw of 99 in the test of
    // the payout range.
    EXPECT_LT(coins, Var::COINS_MAX_GIFT);
    EXPECT_EQ(SavedPurse(), 40 + coins) << "saved at once";
    EXPECT_TRUE(Heard("play tick"));
    game.RunSeconds(0.5);
    int shown = std::stoi(game.Text("TextCoin"));
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, coins) << "counting down";
    EXPECT_GT(Var::allMoney, 40) << "while the purse counts up";
    // Together with the 0.5 s above this makes 1.1 s, enough for the count to end and the dialog
    // to close without a tap.
    game.RunSeconds(0.6);
    EXPECT_EQ(game.Find("PanelGift"), nullptr);
    EXPECT_TRUE(Heard("stop tick"));
    ExpectResultsBack();
    EXPECT_EQ(Var::allMoney, 40 + coins);
}

TEST_F(GiftTest, CoinGiftsPayFiftyToNinetyNineAndNeverAHundred) {
    Launch(4);
    std::set<int> drawn;
    // With even odds, 400 draws miss a given one of the 50 amounts about 0.03% of the time, so the
    // set should hold the full range.
    for (int gift = 0; gift < 400; ++gift) {
        ControllerUI::instance->ShowDialGift();
        game.RunFrames(1);
        auto* dialog = FindObjectOfType<PanelGift>();
        ASSERT_NE(dialog, nullptr);
        dialog->GetReward();
        drawn.insert(std::stoi(game.Text("TextCoin")));
        // Destroy needs a frame to take effect. Without it the next pass could find the old dialog
        // and read its amount again.
        Destroy(&dialog->gameObject());
        game.RunFrames(1);
    }
    EXPECT_EQ(*drawn.begin(), 50);
    EXPECT_EQ(*drawn.rbegin(), 99);
    EXPECT_EQ(drawn.size(), 50u) << "every amount between";
}

TEST_F(GiftTest, TheSkinGiftOffersALockedSkinOfTheFirstSevenOnly) {
    struct Case {
        const char* name;
        std::vector<int> owned;
        std::set<int> offered;
    };
    for (const Case& c : {Case{"all locked", {}, {1, 2, 3, 4, 5, 6, 7}}, Case{"some owned", {2, 4, 6}, {1, 3, 5, 7}},
                          Case{"only the seventh left", {1, 2, 3, 4, 5, 6}, {7}}}) {
        SCOPED_TRACE(c.name);
        game.Reinstall(9);
        // Locks are written after Reinstall, which would otherwise drop them, and before Launch,
        // which loads them.
        for (int skin : c.owned) game.Prefs().SetInt("lockSkin" + std::to_string(skin), 0);
        Launch(2);
        std::set<int> seen;
        for (int gift = 0; gift < 150; ++gift) {
            ControllerUI::instance->ShowDialGiftSkin();
            game.RunFrames(1);
            auto* dialog = FindObjectOfType<PanelGiftSkin>();
            ASSERT_NE(dialog, nullptr);
            seen.insert(dialog->offeredSkin());
            Destroy(&dialog->gameObject());
            game.RunFrames(1);
        }
        EXPECT_EQ(seen, c.offered);
    }
}

TEST_F(GiftTest, WithNothingToOfferTheSkinGiftDoesNotOpen) {
    // Skins 1 to 7 are the ones a gift can offer. Owning them leaves nothing to give, even though
    // skin 9 has no stored lock and so still loads as locked.
    for (int skin = 1; skin <= 7; ++skin) game.Prefs().SetInt("lockSkin" + std::to_string(skin), 0);
    ASSERT_FALSE(game.Prefs().HasKey("lockSkin9")) << "a skin of the shop's own is still locked";
    PlayToDialogs(1);
    EXPECT_FALSE(Sent("EV_ShowGiftSkin2"));
    EXPECT_EQ(game.Find("PanelGiftSkin"), nullptr);
    EXPECT_NE(game.Find("PanelEndGame"), nullptr) << "the results go on";
    // The race flag stays down because the results were not hidden; in the coin gift test hiding
    // them raises it.
    EXPECT_FALSE(ControllerLvl::isGame);
}

TEST_F(GiftTest, TheSkinGiftTurnsItsBallShowsTheDeclineAfterThreeSecondsAndUnlocksWithoutDressing) {
    PlayToDialogs(1);
    auto* dialog = FindObjectOfType<PanelGiftSkin>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Sent("EV_ShowGiftSkin2"));
    int skin = dialog->offeredSkin();
    const SkinData& record = *ControllerSkin::instance->skinsData[static_cast<size_t>(skin)];
    auto* ball = game.Find("Ball")->GetComponent<UiModel>();
    EXPECT_EQ(ball->material->mainTexture, record.Texture());
    EXPECT_EQ(ball->material->mainTextureScale, record.TextureScale());
    Quat before = ball->transform().localRotation();
    game.RunSeconds(1.0);
    // A full turn in 4 s is 90 degrees a second; the 3 degrees allow for frame timing.
    EXPECT_NEAR(Angle(before, ball->transform().localRotation()), 90.0f, 3.0f) << "a turn every 4 s";
    // 1.0 + 1.8 s on top of the dialog's first 0.1 s is about 2.9 s, just short of the three
    // seconds; the next 0.3 s passes them.
    game.RunSeconds(1.8);
    EXPECT_EQ(game.Find("ButtonNoSkin"), nullptr) << "no decline for the first 3 s";
    game.RunSeconds(0.3);
    EXPECT_NE(game.Find("ButtonNoSkin"), nullptr);

    ASSERT_TRUE(game.Tap("ButtonTakeSkin"));
    EXPECT_TRUE(Sent("BTN_GiftSkin_Take"));
    EXPECT_EQ(Var::modeAds, Var::AdsType::GET_GIFT_SKIN);
    dialog->GetReward();
    // The fallback is 1, so a key that was not written fails the check just as a locked skin
    // would.
    EXPECT_EQ(game.Prefs().GetInt("lockSkin" + std::to_string(skin), 1), 0);
    EXPECT_EQ(Var::lockSkin[static_cast<size_t>(skin)], 0);
    EXPECT_EQ(Var::currentSkin, 0) << "unlocked, not worn";
    EXPECT_FALSE(game.Prefs().HasKey(Var::CURRENT_SKIN));
    game.RunFrames(1);
    EXPECT_EQ(game.Find("PanelGiftSkin"), nullptr);
    ExpectResultsBack();
}

TEST_F(GiftTest, TheKeysTakeOrDeclineAGift) {
    PlayToDialogs(3);
    game.PressKey(KeyCode::Down);
    EXPECT_TRUE(Highlighted("ButtonOpenGift")) << "the way to the gift first";
    game.PressKey(KeyCode::Submit);
    EXPECT_TRUE(Sent("BTN_Gift_Take"));
    // The dialog is still open after the gift was asked for, since no reward has come, so the keys
    // can move on to the decline.
    game.PressKey(KeyCode::Down);
    EXPECT_TRUE(Highlighted("ButtonNoGift"));
    EXPECT_FALSE(Highlighted("ButtonOpenGift"));
    game.PressKey(KeyCode::Submit);
    EXPECT_TRUE(Sent("BTN_Gift_Cancel"));
    EXPECT_EQ(game.Find("PanelGift"), nullptr);
    ExpectResultsBack();
}

TEST_F(GiftTest, EscapeWithAGiftOpenLeavesTheRound) {
    PlayToDialogs(1);
    ASSERT_NE(game.Find("PanelGiftSkin"), nullptr);
    game.HoldEscape(true);
    // Escape is held for a single frame, then released, so that the scene loaded next does not see
    // it as pressed.
    game.RunFrames(1);
    game.HoldEscape(false);
    game.RunFrames(2);
    EXPECT_TRUE(Sent("BTN_GAME_ExitGame"));
    EXPECT_EQ(game.Find("PanelGiftSkin"), nullptr);
    EXPECT_NE(game.Find("ButtonStart"), nullptr) << "the start menu of a new load";
    EXPECT_TRUE(Following());
}

}  // namespace
