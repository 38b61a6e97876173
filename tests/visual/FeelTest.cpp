#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/Palette.h"
#include "platform/adnet/AdPlaceholder.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"
#include "platform/text/FontLibrary.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "race/Ball.h"
#include "race/ControllerLvl.h"
#include "race/FinishPlatform.h"
#include "race/Name.h"
#include "race/Platform.h"
#include "race/Player.h"
#include "race/Var.h"
#include "screens/ControllerUI.h"
#include "support/GameHarness.h"
#include "support/GameWindow.h"
#include "support/ScreenCheck.h"

namespace {

using ::testing::IsEmpty;
using Box = ScreenArea;
using Pixel = std::array<std::uint8_t, 4>;

struct Shape {
    int width;
    int height;
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.width << "x" << shape.height; }

// The bytes of a pixel apart, summed over the three colours.
int Difference(const Pixel& a, const Pixel& b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

// How the game feels to look at, each in a window as a player has it: what moves moves, what is
// paid is seen arriving, the player's ball and its name stand out, nothing reads through a card or
// hides under the banner. Ads fill at once but interstitials, which would cover the screens.
class FeelTest : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        window = std::make_unique<GameWindow>(game, GetParam().width, GetParam().height);
        if (!window->open()) GTEST_SKIP() << "no display with OpenGL ES 3.0 (run under xvfb-run)";
        BuildSettings settings;
        for (AdFill* fill : {&settings.adNetworkABannerFill, &settings.adNetworkARewardedFill}) *fill = {0.0f, 1.0f};
        for (AdFill* fill : {&settings.adNetworkAInterstitialFill, &settings.adNetworkBInterstitialFill}) *fill = {0.0f, 0.0f};
        game.SetSettings(settings);
        game.UseSimulatedAds(settings);
    }

    RgbaImage Shot(const std::string& screen) {
        return window->Shot(fmt::format("feel_{}_{}x{}", screen, GetParam().width, GetParam().height));
    }
    Box BoxOf(const std::string& name) {
        GameObject* object = game.Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object != nullptr ? AreaOnScreen(*object->GetComponent<RectTransform>()) : Box{};
    }
    Box BoxOf(GameObject& root, const char* path) { return AreaOnScreen(root, path); }
    float BannerTop() { return BoxOf("Strip").top; }

    // A player who accepted the policy before, with this many rounds behind them.
    void Returning(int countGame, int purse) {
        game.Prefs().SetInt("PrivacyPolicyApplyWindow.Appear", 1);
        game.Prefs().SetInt(Var::COUNT_GAME, countGame);
        game.Prefs().SetInt(Var::ALL_MONEY, purse);
        game.LoadGame();
        game.RunSeconds(1.2);
    }
    // A round under way, every racer in the plain white skin.
    void RaceInWhite() {
        ASSERT_TRUE(game.Tap("ButtonStart"));
        ASSERT_TRUE(game.RunUntil([] { return ControllerLvl::isGame; }, 10.0));
        for (Ball* racer : FindObjectsOfType<Ball>()) racer->GetComponent<MeshRenderer>()->material().mainTexture = nullptr;
        game.RunSeconds(0.5);
    }
    void ToFinish() {
        auto* finish = FindObjectOfType<FinishPlatform>();
        ASSERT_NE(finish, nullptr);
        Player::instance->transform().SetPosition(finish->transform().position() + Vec3{0.0f, 0.5f, 0.0f});
        ASSERT_TRUE(game.RunUntil([this] { return game.Find("PanelEndGame") != nullptr; }, 5.0));
    }
    void TapAt(Vec2 point) {
        auto* events = game.runtime().services().Get<EventSystem>();
        events->PointerDown(EventSystem::kTapPointerId, point);
        events->PointerUp(EventSystem::kTapPointerId, point);
    }
    // Plays the rewarded video the last tap asked for to its end and closes it.
    void WatchVideo() {
        game.RunSeconds(5.2);
        ASSERT_TRUE(game.Tap("AdClose"));
    }
    // Every coin in flight is drawn bright, over the dim of what is open, not under it.
    void ExpectCoinsOverTheDim(const RgbaImage& shot) {
        int coins = 0;
        for (const auto& object : game.runtime().objects()) {
            if (object->name != "FlyingCoin" || !object->activeInHierarchy() || object->pendingDestroy) continue;
            Box coin = AreaOnScreen(*object->GetComponent<RectTransform>());
            if (!coin.Inside(static_cast<float>(shot.width), static_cast<float>(shot.height))) continue;
            ++coins;
            // Off its middle, on the gold between its rim and its mark, on one side at least: another
            // coin may lie over it.
            int brightest = 0;
            for (Vec2 side : {Vec2{0.22f, 0.0f}, Vec2{-0.22f, 0.0f}, Vec2{0.0f, 0.22f}, Vec2{0.0f, -0.22f}}) {
                Pixel pixel = shot.At(static_cast<int>(coin.centreX() + coin.width() * side.x),
                                      static_cast<int>(coin.centreY() + coin.height() * side.y));
                brightest = std::max(brightest, static_cast<int>(pixel[0]));
            }
            EXPECT_GT(brightest, 200) << "a coin at " << coin.centreX() << "," << coin.centreY() << " under the dim";
        }
        EXPECT_GE(coins, 3);
    }
    // The "+N" shown, and what it is shown over.
    std::string ShownGain(const char* over) {
        GameObject* gain = game.Find("Gain");
        if (gain == nullptr) return "";
        bool under = false;
        for (Transform* t = gain->transform().parent(); t != nullptr; t = t->parent()) under = under || t->gameObject().name == over;
        EXPECT_TRUE(under) << "the +N shown over " << over;
        return game.Text("Gain");
    }
    float Share() const { return static_cast<float>(std::min(GetParam().width, GetParam().height)) / 540.0f; }

    GameHarness game{7, SaveStart::Empty};
    std::unique_ptr<GameWindow> window;
};

class ScreenFeelTest : public FeelTest {};
class SmallPhoneFeelTest : public FeelTest {};
class LandscapeFeelTest : public FeelTest {};

// The hand shows the drag it asks for; the platform numbers below stand over the banner, not
// half under it; the results of the tutorial close up round their one row.
TEST_P(ScreenFeelTest, TheTutorialHandDragsAndItsResultsHaveNoHole) {
    game.LoadGame();
    game.RunSeconds(0.5);
    ASSERT_TRUE(game.Tap("ButtonApply"));
    game.RunSeconds(1.2);
    ASSERT_TRUE(game.Tap("ButtonStart"));
    game.RunSeconds(0.5);
    Box early = BoxOf("Hand");
    RgbaImage first = Shot("tutorial_early");
    game.RunSeconds(1.0);
    Box later = BoxOf("Hand");
    RgbaImage second = Shot("tutorial_later");
    int changed = 0;
    int area = 0;
    for (int y = static_cast<int>(std::min(early.top, later.top)); y < static_cast<int>(std::max(early.bottom, later.bottom)); ++y) {
        for (int x = static_cast<int>(std::min(early.left, later.left)); x < static_cast<int>(std::max(early.right, later.right)); ++x) {
            if (x < 0 || y < 0 || x >= first.width || y >= first.height) continue;
            ++area;
            if (Difference(first.At(x, y), second.At(x, y)) > 60) ++changed;
        }
    }
    ASSERT_GT(area, 0);
    EXPECT_GT(changed, area / 5) << "the hand moved between 0.5 s and 1.5 s";

    float bannerTop = BannerTop();
    RenderCamera camera = window->Camera();
    Vec3 down = camera.rotation * Vec3{0.0f, -1.0f, 0.0f};
    int shown = 0;
    for (const Ref<Platform>& platform : ControllerLvl::instance->platforms) {
        TextMesh* label = platform ? platform->marker.get() : nullptr;
        if (label == nullptr || !label->isActiveAndEnabled() || label->text.empty()) continue;
        Vec3 foot = label->transform().position() + down * (label->characterSize * 0.5f);
        float y = window->Project(foot).y;
        if (y < 0.0f || y > static_cast<float>(window->height())) continue;
        ++shown;
        EXPECT_LT(y, bannerTop) << "'" << label->text << "' reaches under the banner";
    }
    EXPECT_GE(shown, 1) << "the numbers below the ball";

    ToFinish();
    game.RunSeconds(1.2);
    Shot("tutorial_results");
    GameObject* results = game.Find("PanelEndGame");
    ASSERT_NE(results, nullptr);
    Box card = BoxOf(*results, "Card");
    Box row = BoxOf(*results, "Card/Row0");
    Box button = BoxOf(*results, "Card/ButtonGet");
    Box hint = BoxOf(*results, "Card/TextTutor");
    EXPECT_LT(button.top - row.bottom, card.height() * 0.1f) << "the button follows the row";
    EXPECT_GT(hint.top, button.bottom - 0.5f) << "the hint under the button";
    EXPECT_LT(hint.bottom, card.bottom) << "inside the card";
}

// Nothing behind the settings card reads through it; the policy window it opens, and the decline
// it asks about, stand alone, one card at a time, and the settings come back after.
TEST_P(ScreenFeelTest, TheSettingsCardIsOpaqueAndThePolicyStandsAlone) {
    Returning(4, 640);
    ASSERT_TRUE(game.Tap("ButtonSettings"));
    game.RunSeconds(0.3);
    RgbaImage shot = Shot("settings");
    Transform* found = game.Find("PanelSettings")->transform().Find("Card");
    ASSERT_NE(found, nullptr);
    GameObject* card = &found->gameObject();
    Box whole = AreaOnScreen(*card->GetComponent<RectTransform>());
    std::vector<Box> widgets;
    std::vector<RectTransform*> parts;
    card->GetComponentsInChildren<RectTransform>(parts);
    for (RectTransform* part : parts) {
        if (part != card->GetComponent<RectTransform>()) widgets.push_back(AreaOnScreen(*part));
    }
    int bare = 0;
    int seeThrough = 0;
    float inset = 40.0f * Share();
    for (int y = static_cast<int>(whole.top + inset); y < static_cast<int>(whole.bottom - inset); ++y) {
        for (int x = static_cast<int>(whole.left + inset); x < static_cast<int>(whole.right - inset); ++x) {
            bool covered = std::any_of(widgets.begin(), widgets.end(), [x, y](const Box& b) { return b.Contains(x, y, 2.0f); });
            if (covered) continue;
            ++bare;
            if (Difference(shot.At(x, y), {255, 255, 255, 255}) > 6) ++seeThrough;
        }
    }
    ASSERT_GT(bare, 1000);
    EXPECT_EQ(seeThrough, 0) << "of " << bare << " bare pixels of the card";

    auto cardsShown = [this, card] {
        std::vector<std::string> shown;
        if (card->activeInHierarchy()) shown.push_back("settings");
        for (const char* name : {"PolicyView", "DeclineConfirm", "ConsentCard"}) {
            if (game.Find(name) != nullptr) shown.push_back(name);
        }
        return shown;
    };
    ASSERT_TRUE(game.Tap("ButtonPrivacy"));
    game.RunSeconds(0.3);
    EXPECT_THAT(cardsShown(), ::testing::ElementsAre("PolicyView"));
    ASSERT_TRUE(game.Tap("ButtonLookDecline"));
    game.RunSeconds(0.3);
    Shot("decline_from_settings");
    EXPECT_THAT(cardsShown(), ::testing::ElementsAre("DeclineConfirm"));
    ASSERT_TRUE(game.Tap("ButtonCloseConfirm"));
    game.RunSeconds(0.3);
    EXPECT_THAT(cardsShown(), ::testing::ElementsAre("PolicyView"));
    ASSERT_TRUE(game.Tap("ButtonCloseLook"));
    game.RunFrames(2);
    EXPECT_THAT(cardsShown(), ::testing::ElementsAre("settings"));
}

// The five-fold payout, as the coin gift's, is seen arriving: coins fly into a purse that counts
// up, under a "+N"; the five-fold button shows the video it costs.
TEST_P(ScreenFeelTest, TheBonusAndTheCoinGiftArriveWithFlyingCoinsAndAPlus) {
    Returning(4, 20);
    ASSERT_TRUE(game.Tap("ButtonStart"));
    ASSERT_TRUE(game.RunUntil([] { return ControllerLvl::isGame; }, 10.0));
    ToFinish();
    game.RunSeconds(1.2);
    RgbaImage offer = Shot("results_bonus");
    EXPECT_THAT(ScreenCheck(*window).Check(offer), IsEmpty());
    GameObject* bonus = game.Find("ButtonGetx5");
    ASSERT_NE(bonus, nullptr);
    Box icon = BoxOf(*bonus, "IconVideo");
    Box button = AreaOnScreen(*bonus->GetComponent<RectTransform>());
    EXPECT_TRUE(icon.left >= button.left && icon.right <= button.right) << "the video icon on the button";

    int purseBefore = std::stoi(game.Text("ScoreText"));
    ASSERT_TRUE(game.Tap("ButtonGetx5"));
    ASSERT_NO_FATAL_FAILURE(WatchVideo());
    game.RunSeconds(0.3);
    RgbaImage paying = Shot("results_x5_paying");
    // Read against the frame as it stands, before the count moves on.
    EXPECT_THAT(ScreenCheck(*window).Check(paying), IsEmpty());
    int counted = std::stoi(game.Text("ScoreText"));
    EXPECT_EQ(game.Text("Gain"), "+100");
    EXPECT_NE(game.Find("FlyingCoin"), nullptr);
    game.RunSeconds(0.3);
    EXPECT_GT(std::stoi(game.Text("ScoreText")), counted) << "the purse counts up";
    EXPECT_GT(counted, purseBefore);
    game.RunSeconds(2.0);
    EXPECT_EQ(game.Find("Gain"), nullptr) << "gone once the coins are in";

    ControllerUI::instance->ShowDialGift();
    game.RunSeconds(0.5);
    ASSERT_TRUE(game.Tap("ButtonOpenGift"));
    ASSERT_NO_FATAL_FAILURE(WatchVideo());
    game.RunSeconds(0.3);
    RgbaImage gift = Shot("gift_paying");
    std::string gain = ShownGain("PanelGift");
    ASSERT_FALSE(gain.empty());
    EXPECT_EQ(gain[0], '+');
    int amount = std::stoi(gain.substr(1));
    EXPECT_TRUE(amount >= 50 && amount < 100) << gain;
    ExpectCoinsOverTheDim(gift);
}

// A price the purse cannot pay wags, and the get-coins button lights up as it pulses.
TEST_P(ScreenFeelTest, APriceThePurseCannotPayShakesAndLightsTheGetCoinsButton) {
    Returning(4, 20);
    ASSERT_TRUE(game.Tap("ButtonSkins"));
    game.RunSeconds(0.3);
    GameObject* entry = game.Find("ItemSkin3");
    ASSERT_NE(entry, nullptr);
    Box price = BoxOf(*entry, "Face/ButtonBuy");
    Box coins = BoxOf(*game.Find("ButtonGetCoins"), "Face");
    Vec2 plainFace{coins.left + coins.width() * 0.06f, coins.centreY()};
    RgbaImage before = Shot("shop");
    TapAt({price.centreX(), price.centreY()});
    float swing = 0.0f;
    for (int frame = 0; frame < 24; ++frame) {
        game.RunFrames(1);
        swing = std::max(swing, std::abs(BoxOf(*entry, "Face/ButtonBuy").centreX() - price.centreX()));
    }
    EXPECT_GT(swing, 4.0f) << "the price wags";
    EXPECT_NEAR(BoxOf(*entry, "Face/ButtonBuy").centreX(), price.centreX(), 0.5f) << "and comes to rest";
    game.RunSeconds(0.3);
    TapAt({price.centreX(), price.centreY()});
    game.RunSeconds(0.2);
    RgbaImage lit = Shot("shop_short");
    EXPECT_GT(Difference(before.At(static_cast<int>(plainFace.x), static_cast<int>(plainFace.y)),
                         lit.At(static_cast<int>(plainFace.x), static_cast<int>(plainFace.y))),
              80)
        << "the get-coins button lights up";

    // The video it offers pays into the shop's own purse, in sight.
    game.RunSeconds(1.0);
    ASSERT_TRUE(game.Tap("ButtonGetCoins"));
    ASSERT_NO_FATAL_FAILURE(WatchVideo());
    game.RunSeconds(0.3);
    RgbaImage paid = Shot("shop_paid");
    EXPECT_EQ(ShownGain("PanelSkins"), "+100");
    ExpectCoinsOverTheDim(paid);
}

// Four white balls: only the player's sits on a ring in its label's gold.
TEST_P(ScreenFeelTest, ThePlayersBallAloneStandsOnAGoldRing) {
    Returning(4, 20);
    ASSERT_NO_FATAL_FAILURE(RaceInWhite());
    RgbaImage race = Shot("race_in_white");
    RenderCamera camera = window->Camera();
    auto goldAround = [&](const Ball& racer) {
        Vec3 centre = racer.transform().position();
        Vec2 foot = window->Project(centre - Vec3{0.0f, 0.28f, 0.0f});
        float reach = Length(window->Project(centre + camera.rotation * Vec3{0.55f, 0.0f, 0.0f}) - window->Project(centre));
        int gold = 0;
        // The ring lies flat: seen from above and in front, it is wider than tall.
        for (int y = static_cast<int>(foot.y - reach * 0.6f); y <= static_cast<int>(foot.y + reach * 0.6f); ++y) {
            for (int x = static_cast<int>(foot.x - reach); x <= static_cast<int>(foot.x + reach); ++x) {
                if (x < 0 || y < 0 || x >= race.width || y >= race.height) continue;
                Color c = ScreenCheck::ColorOf(race.At(x, y));
                // The label's gold, lit from above.
                if (c.r > 0.9f && c.g > 0.75f && c.g < 0.95f && c.b < 0.4f) ++gold;
            }
        }
        return gold;
    };
    int mine = goldAround(*Player::instance);
    EXPECT_GT(mine, static_cast<int>(150 * Share() * Share())) << "a ring under the player's ball";
    for (Ball* racer : FindObjectsOfType<Ball>()) {
        if (racer == Player::instance.get()) continue;
        EXPECT_LT(goldAround(*racer), mine / 10) << "none under another";
    }
}

// On the smallest phone: every floating name holds text of 12 px or more, and every close button
// is drawn a finger's size.
TEST_P(SmallPhoneFeelTest, NamesReadAndCloseButtonsAreAFingersSize) {
    game.LoadGame();
    game.RunSeconds(0.5);
    auto measureClose = [this](const char* name) {
        GameObject* close = game.Find(name);
        ASSERT_NE(close, nullptr) << name;
        Box face = BoxOf(*close, "Face");
        EXPECT_GE(std::min(face.width(), face.height()), ScreenCheck::kControlPixels) << name << " drawn";
    };
    measureClose("ButtonCancelPolicy");
    ASSERT_TRUE(game.Tap("ButtonDecline"));
    game.RunSeconds(0.3);
    measureClose("ButtonCloseConfirm");
    EXPECT_EQ(game.Find("ConsentCard"), nullptr) << "one card at a time";
    ASSERT_TRUE(game.Tap("ButtonCloseConfirm"));
    game.RunFrames(2);
    EXPECT_NE(game.Find("ConsentCard"), nullptr) << "back to the consent";
    ASSERT_TRUE(game.Tap("ButtonApply"));
    game.RunSeconds(1.2);
    ASSERT_TRUE(game.Tap("ButtonSettings"));
    game.RunSeconds(0.3);
    ASSERT_TRUE(game.Tap("ButtonPrivacy"));
    game.RunSeconds(0.3);
    measureClose("ButtonCloseLook");
    ASSERT_TRUE(game.Tap("ButtonCloseLook"));
    game.RunFrames(2);
    ASSERT_TRUE(game.Tap("ButtonCloseSettings"));

    Returning(4, 20);
    for (auto [open, close] : {std::pair{"ButtonSkins", "ButtonCloseShop"}, {"ButtonGiftNew", "ButtonCloseGiftNew"},
                               {"ButtonRate", "ButtonCloseRate"}}) {
        ASSERT_TRUE(game.Tap(open));
        game.RunSeconds(0.3);
        measureClose(close);
        ASSERT_TRUE(game.Tap(close));
        game.RunSeconds(0.5);
    }

    ASSERT_NO_FATAL_FAILURE(RaceInWhite());
    // The opponents far down the course, where a name is drawn at its least.
    float across = -1.6f;
    for (Ball* racer : FindObjectsOfType<Ball>()) {
        if (racer == Player::instance.get()) continue;
        racer->transform().SetPosition({across, -7.7f, 1.5f});
        across += 1.6f;
    }
    game.RunFrames(1);
    RgbaImage race = Shot("names");
    // A name's backing is the one dark thing about its racer: its height is the height of a line
    // of the label's text, and a little more.
    LineMetrics metrics = window->fonts().Metrics(100.0f);
    float leastBacking = 12.0f * metrics.lineHeight / 100.0f * 1.15f;
    int measured = 0;
    for (Ball* racer : FindObjectsOfType<Ball>()) {
        if (racer == Player::instance.get()) continue;
        Vec2 at = window->Project(racer->nameBall->transform().position());
        int tallest = 0;
        for (int x = static_cast<int>(at.x) - 40; x <= static_cast<int>(at.x) + 40; ++x) {
            int run = 0;
            for (int y = static_cast<int>(at.y) - 50; y <= static_cast<int>(at.y) + 2; ++y) {
                if (x < 0 || y < 0 || x >= race.width || y >= race.height) continue;
                Pixel p = race.At(x, y);
                run = std::max({p[0], p[1], p[2]}) < 62 ? run + 1 : 0;
                tallest = std::max(tallest, run);
            }
        }
        ++measured;
        EXPECT_GE(static_cast<float>(tallest), leastBacking) << racer->nameBall->GetName();
    }
    EXPECT_EQ(measured, 3);
}

// A landscape window sees the platform below the player's over the banner, not behind it.
TEST_P(LandscapeFeelTest, TheNextPlatformShowsOverTheBanner) {
    Returning(4, 20);
    ASSERT_NO_FATAL_FAILURE(RaceInWhite());
    Shot("race_landscape");
    float bannerTop = BannerTop();
    const auto& platforms = ControllerLvl::instance->platforms;
    auto next = static_cast<size_t>(Player::instance->currentScore + 1);
    ASSERT_LT(next, platforms.size());
    // The near edge of its top, where the eye looks down on it past the player's.
    Vec3 edge = platforms[next]->transform().position() + Vec3{0.0f, 0.0f, 3.6f};
    Vec2 seen = window->Project(edge);
    EXPECT_LT(seen.y, bannerTop) << "the next platform's near edge";
    EXPECT_GT(seen.y, window->Project(Player::instance->transform().position()).y) << "below the ball";
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenFeelTest, ::testing::Values(Shape{540, 960}, Shape{360, 640}, Shape{1280, 720}),
                         [](const auto& info) { return fmt::format("w{}x{}", info.param.width, info.param.height); });
INSTANTIATE_TEST_SUITE_P(Shapes, SmallPhoneFeelTest, ::testing::Values(Shape{360, 640}),
                         [](const auto& info) { return fmt::format("w{}x{}", info.param.width, info.param.height); });
INSTANTIATE_TEST_SUITE_P(Shapes, LandscapeFeelTest, ::testing::Values(Shape{1280, 720}, Shape{1920, 1080}),
                         [](const auto& info) { return fmt::format("w{}x{}", info.param.width, info.param.height); });

}  // namespace
