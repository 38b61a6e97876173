/*
 * Drives the start menu's reward button and the panel it opens, from partial progress to a single
 * payout. Launch sets the round count and, where given, the purse; tapping ButtonGiftNew brings up
 * PanelGiftNew, whose get button adds 200 coins and stores Var::GIFT_NEW. The tests run a frame
 * after a tap before they look for the panel, so that its creation or removal has taken effect. A
 * hidden button stays in the scene at scale 0, while a collected one is gone.
 */
#include "screens/RoundFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "screens/GiftNew.h"

namespace {

class BeginnerRewardTest : public RoundFixture {
protected:
    // The text of the label named `label` under the object named `root`.
    std::string TextUnder(const char* root, const char* label) const {
        // The menu button and the panel both hold a label called TextProgress, so the search stays
        // under one root. A missing label gives "?", which fails the caller's comparison with a
        // readable value. The root itself must exist.
        std::vector<::Text*> texts;
        game.Find(root)->GetComponentsInChildren<::Text>(texts);
        for (::Text* text : texts) {
            if (text->gameObject().name == label) return text->text;
        }
        return "?";
    }
    float IconScale() const { return game.Find("IconGift")->transform().localScale().x; }
    // Whether the icon's scale moves over half a second.
    bool IconPulses() {
        // Samples the scale 0.25 s apart, so the call itself moves the game forward. IconGift has
        // to be in the scene.
        float before = IconScale();
        game.RunSeconds(0.25);
        return std::fabs(IconScale() - before) > 0.01f;
    }
};

TEST_F(BeginnerRewardTest, ProgressCountsTheRoundsAfterTheTutorialUpToSix) {
    struct Case {
        int countGame;
        const char* progress;
        float fill;
        bool ready;
    };
    // Progress is the round count less one, capped at 6: a count of 6 shows 5/6, 7 shows 6/6, and
    // 20 still shows 6/6.
    for (const Case& c : {Case{1, "0/6", 0.0f, false}, Case{6, "5/6", 5.0f / 6.0f, false}, Case{7, "6/6", 1.0f, true},
                          Case{20, "6/6", 1.0f, true}}) {
        SCOPED_TRACE(c.countGame);
        game.Reinstall(4);
        Launch(c.countGame);
        EXPECT_FLOAT_EQ(Scale("ButtonGiftNew"), 1.0f);
        EXPECT_EQ(TextUnder("ButtonGiftNew", "TextProgress"), c.progress);
        EXPECT_EQ(IconPulses(), c.ready);
        ASSERT_TRUE(game.Tap("ButtonGiftNew"));
        EXPECT_TRUE(Sent("BTN_Game_GiftNew"));
        game.RunFrames(1);
        ASSERT_NE(game.Find("PanelGiftNew"), nullptr);
        EXPECT_EQ(game.Text("TextTask"), "Complete 6 rounds");
        EXPECT_EQ(game.Text("TextReward"), "200");
        EXPECT_EQ(TextUnder("PanelGiftNew", "TextProgress"), c.progress);
        EXPECT_NEAR(game.Find("Fill")->GetComponent<Image>()->fillAmount(), c.fill, 1e-5f);
        auto* get = game.Find("ButtonGetReward")->GetComponent<Button>();
        EXPECT_EQ(get->interactable(), c.ready);
        if (!c.ready) {
            EXPECT_FALSE(game.Tap("ButtonGetReward")) << "the get button works only at the target";
            EXPECT_FALSE(game.Prefs().HasKey(Var::GIFT_NEW));
        }
    }
}

TEST_F(BeginnerRewardTest, TheKeysReachTheGetButtonThenTheCloseButton) {
    Launch(4);
    ASSERT_TRUE(game.Tap("ButtonGiftNew"));
    game.RunFrames(1);
    // A count of 4 means three finished rounds, so the first Down reaches a get button that is
    // still disabled and Submit sends no event.
    game.PressKey(KeyCode::Down);
    game.PressKey(KeyCode::Submit);
    EXPECT_FALSE(Sent("BTN_GiftNew_Get")) << "not before the rounds are done";
    game.PressKey(KeyCode::Down);
    game.PressKey(KeyCode::Submit);
    EXPECT_TRUE(Sent("BTN_GiftNew_Close"));
    game.RunFrames(1);
    EXPECT_EQ(game.Find("PanelGiftNew"), nullptr);
}

TEST_F(BeginnerRewardTest, BeforeTheTutorialTheMenuHasNoRewardButton) {
    Launch(0);
    EXPECT_FLOAT_EQ(Scale("ButtonGiftNew"), 0.0f);
}

TEST_F(BeginnerRewardTest, CollectingPaysTwoHundredOnceAndTheButtonNeverComesBack) {
    Launch(7, 30);
    ASSERT_TRUE(game.Tap("ButtonGiftNew"));
    game.RunFrames(1);
    ASSERT_TRUE(game.Tap("ButtonGetReward"));
    EXPECT_TRUE(Sent("BTN_GiftNew_Get"));
    EXPECT_EQ(game.Prefs().GetInt(Var::GIFT_NEW, 0), 1);
    // 30 + 200 is in the store before another frame runs. Var::allMoney is checked 1.1 s later,
    // once the visible count has caught up.
    EXPECT_EQ(SavedPurse(), 230) << "saved at once";
    game.RunFrames(1);
    EXPECT_EQ(game.Find("PanelGiftNew"), nullptr);
    EXPECT_EQ(game.Find("ButtonGiftNew"), nullptr);
    game.RunSeconds(1.1);
    EXPECT_EQ(Var::allMoney, 230);
    EXPECT_EQ(game.Text("ScoreText"), "230");

    LoadScene("Game");
    game.RunSeconds(1.1);
    EXPECT_EQ(game.Find("ButtonGiftNew"), nullptr) << "gone from the next start menu";
    game.Restart();
    game.LoadGame();
    game.RunSeconds(1.1);
    EXPECT_EQ(game.Find("ButtonGiftNew"), nullptr) << "and from the next launch's";
    EXPECT_EQ(SavedPurse(), 230);
}

TEST_F(BeginnerRewardTest, ClosingThePanelChangesNothingAndStartingTheRoundHidesTheButton) {
    Launch(9);
    ASSERT_TRUE(game.Tap("ButtonGiftNew"));
    game.RunFrames(1);
    ASSERT_TRUE(game.Tap("ButtonCloseGiftNew"));
    EXPECT_TRUE(Sent("BTN_GiftNew_Close"));
    game.RunFrames(1);
    EXPECT_EQ(game.Find("PanelGiftNew"), nullptr);
    EXPECT_FALSE(game.Prefs().HasKey(Var::GIFT_NEW));
    ASSERT_NE(game.Find("ButtonGiftNew"), nullptr);
    EXPECT_TRUE(IconPulses());
    StartRace();
    // The button is shrunk here, not destroyed: IconPulses below still has to find the icon.
    EXPECT_FLOAT_EQ(Scale("ButtonGiftNew"), 0.0f);
    EXPECT_FALSE(IconPulses()) << "the icon stops where it was";
}

}  // namespace
