/*
 * Opens the shop from the start menu with a chosen purse, presses entries by pointer or key, and
 * checks labels, the ball's texture, events and the save. The purse is seen in two ways:
 * SavedPurse changes at the moment of buying, while Var::allMoney counts down to it over about a
 * second. TapEntry and TapPart scroll through ShowEntry first, because a press needs its target
 * inside the list's window. ExpectWorn gathers the checks that a skin is owned, selected and on
 * the ball.
 */
#include "screens/RoundFixture.h"

#include <algorithm>

#include "ads/ADS.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "skins/ControllerSkin.h"
#include "skins/SkinItem.h"

namespace {

class ShopTest : public RoundFixture {
protected:
    void OpenShop(int countGame, int purse) {
        Launch(countGame, purse);
        ASSERT_TRUE(game.Tap("ButtonSkins"));
        game.RunFrames(2);
    }
    // Needs the Game scene loaded, since the controller's instance comes with it. The index is not
    // range-checked and must be from 0 to COUNT_SKINS - 1.
    static const SkinData& Skin(int skin) { return *ControllerSkin::instance->skinsData[static_cast<size_t>(skin)]; }
    static std::string Entry(int skin) { return "ItemSkin" + std::to_string(skin); }
    // A part of an entry, if it is shown.
    GameObject* Part(int skin, const char* path) const {
        GameObject* entry = game.Find(Entry(skin));
        Transform* part = entry != nullptr ? entry->transform().Find(path) : nullptr;
        // The path lookup may return a hidden child, so its active state is tested as well. Null
        // thus means missing or hidden, which is how the tests tell an owned skin from one still
        // for sale.
        return part != nullptr && part->gameObject().activeInHierarchy() ? &part->gameObject() : nullptr;
    }
    std::string Label(int skin, const char* path) const {
        GameObject* part = Part(skin, path);
        // A part that is not shown gives an empty string.
        return part != nullptr ? part->GetComponentInChildren<::Text>()->text : "";
    }
    // Wheels the list until the whole entry is in its window, as a player scrolls to it.
    void ShowEntry(int skin) {
        auto* events = game.runtime().services().Get<EventSystem>();
        RectTransform* window = game.Find("ShopList")->GetComponent<RectTransform>();
        RectTransform* entry = game.Find(Entry(skin))->GetComponent<RectTransform>();
        // The limit turns a list that does not move into a test failure instead of an endless
        // loop.
        for (int step = 0; step < 40; ++step) {
            // Read afresh at each step, because the wheel has moved the entry since the last one.
            std::array<Vec2, 4> view = window->ScreenCorners();
            std::array<Vec2, 4> row = entry->ScreenCorners();
            // Screen y runs down: corner 1 is the upper left, corner 0 the lower left.
            if (row[1].y < view[1].y) {
                // The entry's top is above the window's, say 80 against 100, so the list is
                // wheeled up.
                events->Scroll(window->ScreenCenter(), 1.0f);
            } else if (row[0].y > view[0].y) {
                // The entry's bottom is below the window's, say 520 against 500, so the list is
                // wheeled down.
                events->Scroll(window->ScreenCenter(), -1.0f);
            } else {
                return;
            }
        }
        ADD_FAILURE() << "the list never showed " << Entry(skin);
    }
    bool TapEntry(int skin) {
        ShowEntry(skin);
        return game.Tap(Entry(skin));
    }
    // Presses a control inside an entry rather than the entry as a whole.
    bool TapPart(int skin, const char* path) {
        // Scrolling comes before the centre is taken, since the part's screen position depends on
        // it.
        ShowEntry(skin);
        GameObject* part = Part(skin, path);
        if (part == nullptr) return false;
        auto* events = game.runtime().services().Get<EventSystem>();
        Vec2 centre = part->GetComponent<RectTransform>()->ScreenCenter();
        // Down and up share one id and one point, so they make a single press on the part itself.
        events->PointerDown(EventSystem::kTapPointerId, centre);
        events->PointerUp(EventSystem::kTapPointerId, centre);
        return true;
    }
    static const Texture* BallTexture() {
        return Player::instance->GetComponent<MeshRenderer>()->material().mainTexture.get();
    }
    // Owned and worn: the select button shows the current skin's label in gold.
    void ExpectWorn(int skin) {
        EXPECT_EQ(Var::currentSkin, skin);
        GameObject* select = Part(skin, "Face/ButtonSelect");
        ASSERT_NE(select, nullptr) << "owned";
        EXPECT_EQ(Label(skin, "Face/ButtonSelect"), "SELECT");
        EXPECT_EQ(select->GetComponent<Image>()->color, ControllerSkin::instance->goldButton);
        // The ball must already wear the skin while the shop is open, not only in the next round.
        EXPECT_EQ(BallTexture(), Skin(skin).Texture().get());
    }
    int Count(const std::string& event) const {
        // Counts from the app's start; Restart and Reinstall begin a new list.
        return static_cast<int>(std::count(game.Events().begin(), game.Events().end(), event));
    }
    int Clicks() {
        const auto& log = game.Audio().log();
        return static_cast<int>(std::count(log.begin(), log.end(), "play click"));
    }
};

TEST_F(ShopTest, AFreshSaveListsElevenSkinsWithTheFirstOwnedAndWornAndPricesOnTheRest) {
    OpenShop(1, 0);
    EXPECT_TRUE(Sent("BTN_Game_Skins"));
    EXPECT_EQ(game.Text("TextCoins"), "+100");
    ExpectWorn(0);
    EXPECT_EQ(Part(0, "Face/ButtonBuy"), nullptr);
    int videoPriced = 0;
    for (int skin = 1; skin < Var::COUNT_SKINS; ++skin) {
        SCOPED_TRACE(skin);
        ASSERT_NE(Part(skin, "Face/ButtonBuy"), nullptr);
        EXPECT_EQ(Part(skin, "Face/ButtonSelect"), nullptr);
        EXPECT_EQ(Label(skin, "Face/ButtonBuy/Text"), std::to_string(Skin(skin).Price()));
        bool video =
            Part(skin, "Face/ButtonBuy/IconPrice")->GetComponent<Image>()->sprite == ControllerSkin::instance->iconAds;
        // A price of 1 marks a skin paid for with a video, so price and icon have to agree.
        EXPECT_EQ(video, Skin(skin).Price() == 1) << "a video's price shows the video icon, coins the coin";
        videoPriced += video ? 1 : 0;
        EXPECT_EQ(game.Find(Entry(skin))->transform().Find("Face/Icon")->gameObject().GetComponent<Image>()->sprite,
                  Skin(skin).Icon());
    }
    // Without a video-priced skin in the list, the icon check above would have tested coins alone.
    EXPECT_GE(videoPriced, 1);
}

TEST_F(ShopTest, ASkinIsBoughtWhenThePurseHoldsItsPriceExactlyAndSavedAtOnce) {
    struct Case {
        int skin;
        int purse;
        bool bought;
    };
    // Each price is tried exactly and one coin short: 150 and 149 for skin 2, 1000 and 999 for
    // skin 10.
    for (const Case& c : {Case{2, 150, true}, Case{2, 149, false}, Case{10, 1000, true}, Case{10, 999, false}}) {
        SCOPED_TRACE(::testing::Message() << "skin " << c.skin << " with " << c.purse);
        // Wipes the save and the recorded events, so a skin bought in one case is not owned in the
        // next and each event count starts from zero.
        game.Reinstall(5);
        OpenShop(3, c.purse);
        // Ties the table to the real prices: a refused purse of 149 plus 1 must be 150.
        ASSERT_EQ(Skin(c.skin).Price(), c.purse + (c.bought ? 0 : 1));
        ASSERT_TRUE(TapEntry(c.skin));
        std::string lockKey = "lockSkin" + std::to_string(c.skin);
        // The buy event is sent for a refused purchase too.
        EXPECT_EQ(Count("BTN_Skins_BuySkin" + std::to_string(c.skin)), 1);
        if (c.bought) {
            // Saved before the purse has counted down.
            EXPECT_EQ(game.Prefs().GetInt(lockKey, 1), 0);
            EXPECT_EQ(game.Prefs().GetInt(Var::CURRENT_SKIN, -1), c.skin);
            EXPECT_EQ(SavedPurse(), 0);
            const auto& events = game.Events();
            auto buy = std::find(events.begin(), events.end(), "BTN_Skins_BuySkin" + std::to_string(c.skin));
            // The search starts at the buy event, so this also proves that the select event came
            // after it.
            EXPECT_NE(std::find(buy, events.end(), "BTN_Skins_SelectSkin" + std::to_string(c.skin)), events.end());
            EXPECT_EQ(Part(c.skin, "Face/ButtonBuy"), nullptr);
            ExpectWorn(c.skin);
            EXPECT_EQ(Label(0, "Face/ButtonSelect"), "UNSELECT");
            GameObject* first = Part(0, "Face/ButtonSelect");
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(first->GetComponent<Image>()->color, ControllerSkin::instance->defaultButton);
            // The shown purse needs this time to reach the zero that was saved at once.
            game.RunSeconds(1.1);
            EXPECT_EQ(Var::allMoney, 0);
        } else {
            // Twelve frames in, the pulse is under way; after 72 more the scale has to be back at
            // exactly 1.
            game.RunSeconds(0.2);
            EXPECT_GT(game.Find("ButtonGetCoins")->transform().localScale().x, 1.05f) << "the get-coins button pulses";
            game.RunSeconds(1.2);
            EXPECT_FLOAT_EQ(game.Find("ButtonGetCoins")->transform().localScale().x, 1.0f);
            // A refusal must write nothing, so the key's absence is checked rather than its value.
            EXPECT_FALSE(game.Prefs().HasKey(lockKey));
            EXPECT_EQ(SavedPurse(), c.purse);
            EXPECT_EQ(Count("BTN_Skins_SelectSkin" + std::to_string(c.skin)), 0);
            ExpectWorn(0);
        }
    }
}

TEST_F(ShopTest, WhileThePurseCountsDownItsSpentCoinsBuyNothingMore) {
    OpenShop(3, 300);
    ASSERT_TRUE(TapEntry(2));
    // Three frames start the countdown from 300 but leave more than 200 showing, enough for skin 3
    // if the shown purse were what counted. The real balance is 300 - 150 = 150.
    game.RunFrames(3);
    ASSERT_GT(Var::allMoney, 200) << "the purse still shows most of the coins";
    // The tap itself is still taken; only the purchase is refused.
    ASSERT_TRUE(TapEntry(3));
    EXPECT_FALSE(game.Prefs().HasKey("lockSkin3")) << "150 coins left do not pay 200";
    game.RunSeconds(1.1);
    EXPECT_EQ(SavedPurse(), 150);
    EXPECT_EQ(Var::allMoney, 150);
}

TEST_F(ShopTest, AVideoPricedSkinOnlyAsksForAVideoAndTheGetCoinsButtonAsksForOneToo) {
    OpenShop(2, 500);
    int skin = 4;
    ASSERT_EQ(Skin(skin).Price(), 1);
    // With 500 coins a price of 1 would be affordable, so an unchanged purse proves it is not
    // charged as a coin.
    ASSERT_TRUE(TapEntry(skin));
    EXPECT_EQ(Var::modeAds, Var::AdsType::GET_SKIN);
    // The request remembers which skin the video is for.
    EXPECT_EQ(Var::indexAds, skin);
    game.RunSeconds(1.1);
    EXPECT_EQ(SavedPurse(), 500) << "no coins change";
    EXPECT_FALSE(game.Prefs().HasKey("lockSkin4"));
    EXPECT_NE(Part(skin, "Face/ButtonBuy"), nullptr);
    EXPECT_EQ(Count("BTN_Skins_SelectSkin4"), 0);
    ExpectWorn(0);

    ASSERT_TRUE(game.Tap("ButtonGetCoins"));
    EXPECT_TRUE(Sent("BTN_Skins_TakeMoneyAds"));
    EXPECT_EQ(Var::modeAds, Var::AdsType::GET_COINS);
    game.RunSeconds(1.1);
    EXPECT_EQ(SavedPurse(), 500) << "nothing is paid before a video";
}

TEST_F(ShopTest, SelectingMovesTheGoldAndTheSavedChoiceDressesTheBallOfTheNextLaunch) {
    // Written before the launch: 0 is the value a purchase saves for an unlocked skin.
    game.Prefs().SetInt("lockSkin3", 0);
    game.Prefs().SetInt("lockSkin5", 0);
    OpenShop(2, 0);
    ExpectWorn(0);
    ASSERT_TRUE(TapEntry(3));
    ExpectWorn(3);
    EXPECT_EQ(game.Prefs().GetInt(Var::CURRENT_SKIN, -1), 3);
    EXPECT_EQ(Label(0, "Face/ButtonSelect"), "UNSELECT");
    int clicks = Clicks();
    ASSERT_TRUE(TapEntry(3));
    // One event came from the first selection and one from this repeat.
    EXPECT_EQ(Count("BTN_Skins_SelectSkin3"), 2) << "selecting the worn skin still sends its event";
    EXPECT_EQ(Clicks(), clicks + 1) << "and clicks";
    ExpectWorn(3);
    // Pressing the inner select button has to do the same as pressing the entry.
    ASSERT_TRUE(TapPart(5, "Face/ButtonSelect"));
    ExpectWorn(5);
    EXPECT_EQ(Label(3, "Face/ButtonSelect"), "UNSELECT");

    // A new app over the same save, so the ball's texture can only come from the stored choice.
    game.Restart();
    game.LoadGame();
    EXPECT_EQ(BallTexture(), Skin(5).Texture().get()) << "the round starts in the saved skin";
}

TEST_F(ShopTest, EscapeOrTheCloseButtonClosesTheShopOfferingAnInterstitial) {
    OpenShop(1, 0);
    // The launch may already have moved this counter, so only the difference is checked.
    int opportunities = ADS::countADS;
    game.HoldEscape(true);
    // The key is held for one frame and released for another, so the game sees a full press.
    game.RunFrames(1);
    game.HoldEscape(false);
    game.RunFrames(1);
    EXPECT_EQ(game.Find("PanelSkins"), nullptr);
    EXPECT_EQ(ADS::countADS, opportunities + 1) << "Skin to Game, with no interstitial ready";
    EXPECT_NE(game.Find("ButtonStart"), nullptr) << "still on the start menu";
    ASSERT_TRUE(game.Tap("ButtonSkins"));
    game.RunFrames(1);
    ASSERT_TRUE(game.Tap("ButtonCloseShop"));
    game.RunFrames(1);
    EXPECT_EQ(game.Find("PanelSkins"), nullptr);
    // One event from OpenShop and one from the second opening here.
    EXPECT_EQ(Count("BTN_Game_Skins"), 2);
}

TEST_F(ShopTest, TheKeysWalkEveryEntryAndEnterBuysOrAsksForCoins) {
    OpenShop(3, 1000);
    game.PressKey(KeyCode::Down);
    EXPECT_NE(Part(0, "Highlight"), nullptr);
    // The first Down highlighted entry 0, so ten more reach entry 10.
    for (int step = 0; step < 10; ++step) game.PressKey(KeyCode::Down);
    EXPECT_EQ(Part(0, "Highlight"), nullptr);
    ASSERT_NE(Part(10, "Highlight"), nullptr);
    std::array<Vec2, 4> view = game.Find("ShopList")->GetComponent<RectTransform>()->ScreenCorners();
    std::array<Vec2, 4> row = game.Find(Entry(10))->GetComponent<RectTransform>()->ScreenCorners();
    // Half a pixel of tolerance absorbs rounding in the scrolled position.
    EXPECT_GE(row[1].y, view[1].y - 0.5f);
    EXPECT_LE(row[0].y, view[0].y + 0.5f) << "the list scrolled to the last entry";
    // The purse of 1000 is exactly the price of skin 10.
    game.PressKey(KeyCode::Submit);
    EXPECT_EQ(game.Prefs().GetInt("lockSkin10", 1), 0);
    ExpectWorn(10);
    game.PressKey(KeyCode::Down);
    game.PressKey(KeyCode::Submit);
    EXPECT_TRUE(Sent("BTN_Skins_TakeMoneyAds")) << "after the entries, the get-coins button";
}

}  // namespace
