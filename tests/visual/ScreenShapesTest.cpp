#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>

#include "ads/ADS.h"
#include "autoplay/AutoPlayer.h"
#include "content/AdPlaceholderTemplates.h"
#include "content/Palette.h"
#include "platform/adnet/AdPlaceholder.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"
#include "platform/text/TextShaper.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "race/ControllerLvl.h"
#include "race/FinishPlatform.h"
#include "race/Player.h"
#include "race/Var.h"
#include "screens/ControllerUI.h"
#include "screens/PanelGift.h"
#include "shell/DialogRating.h"
#include "shell/Snackbox.h"
#include "support/GameHarness.h"
#include "support/GameWindow.h"
#include "support/LocalHttpServer.h"
#include "support/SamplePromotion.h"
#include "support/ConsentLanguageTags.h"
#include "support/ScreenCheck.h"
#include "support/TextTables.h"
#include "texts/Localizator.h"
#include "texts/PrivacyLocalizator.h"

namespace {

using ::testing::IsEmpty;
using Box = ScreenArea;
using ConsentLanguage = PrivacyLocalizator::Language;

// A language as a device sets it: the BCP 47 tag the window draws with (faces, line breaking),
// the game's table and the consent windows' table, which is finer.
struct Case {
    std::string language;
    Language table;
    ConsentLanguage consent;
    int width;
    int height;
    // Every screen, or only the first launch's (the consent windows and the settings).
    bool everyScreen = true;
    // For the test's name and the pictures', where the tag is shared.
    std::string name = language;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name << " " << c.width << "x" << c.height; }

// Longer than the header holds, with a right-to-left override and marks stacked on a letter.
constexpr const char* kLongCaption =
    R"(Tower Drop \u202Eevil\u202C: Z\u0301\u0302\u0303\u0304\u0305 race the sky islands with friends)";

// The bytes of a pixel apart, summed over the three colours.
int Difference(const std::array<std::uint8_t, 4>& a, const std::array<std::uint8_t, 4>& b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

// Every screen of the game in one window shape and language, in one run from a first launch on,
// each checked as it settles: nothing cut off, controls large enough, texts and icons inside their
// boxes and in contrast, every glyph there; and what each screen must show besides. The ads fill
// at once (but interstitials, which would cover the screens at random; one is put up by hand) and
// a local promotion service fills the promotion. The PNGs go to build/screens/.
class ScreenShapesTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        UseTextTables(GetParam().table, GetParam().consent);
        window = std::make_unique<GameWindow>(game, GetParam().width, GetParam().height, GetParam().language);
        if (!window->open()) GTEST_SKIP() << "no display with OpenGL ES 3.0 (run under xvfb-run)";
        BuildSettings settings;
        ServeSamplePromotion(promotion, settings, kLongCaption);
        for (AdFill* fill : {&settings.adNetworkABannerFill, &settings.adNetworkARewardedFill}) *fill = {0.0f, 1.0f};
        for (AdFill* fill : {&settings.adNetworkAInterstitialFill, &settings.adNetworkBInterstitialFill}) *fill = {0.0f, 0.0f};
        game.SetSettings(settings);
        game.UseSimulatedAds(settings);
    }
    void TearDown() override {
        Localizator::activeLanguage = Language::EN;
        PrivacyLocalizator::activeLanguage = ConsentLanguage::English;
    }

    std::string Named(const char* screen) const {
        return fmt::format("{}_{}x{}_{}", screen, GetParam().width, GetParam().height, GetParam().name);
    }
    bool rightToLeft() const { return GetParam().table == Language::AR; }
    bool consentRightToLeft() const { return PrivacyLocalizator::ReadsRightToLeft(GetParam().consent); }

    // The screen as it stands, kept for a look and checked; `icons` name the pictures besides the
    // controls' that must stand out.
    RgbaImage Look(const char* screen, std::vector<std::string> icons = {}) {
        SCOPED_TRACE(screen);
        RgbaImage shown = window->Shot(Named(screen));
        EXPECT_THAT(ScreenCheck(*window).Icons(std::move(icons)).Check(shown), IsEmpty());
        ExpectControlsClearOfTheBanner();
        return shown;
    }

    // The banner is drawn over everything but full-screen ads: no control of the game's may reach
    // under it, but a backdrop over the whole screen. A list's rows count as far as its mask shows
    // them.
    void ExpectControlsClearOfTheBanner() {
        GameObject* strip = game.Find("Strip");
        if (strip == nullptr || AdPlaceholder::Showing() != nullptr) return;
        Canvas* bannerCanvas = strip->GetComponent<RectTransform>()->canvas();
        float bannerTop = AreaOnScreen(*strip->GetComponent<RectTransform>()).top;
        for (Selectable* control : FindObjectsOfType<Selectable>()) {
            auto* rect = control->gameObject().GetComponent<RectTransform>();
            if (!control->isActiveAndEnabled() || !control->interactable() || rect->canvas() == bannerCanvas) continue;
            Box box = AreaOnScreen(*rect);
            if (box.width() < 1.0f || box.height() < 1.0f || box.top >= static_cast<float>(window->height())) continue;
            // A backdrop that takes the taps outside a card.
            if (box.height() >= static_cast<float>(window->height()) - 1.0f) continue;
            for (Transform* t = control->transform().parent(); t != nullptr; t = t->parent()) {
                if (auto* mask = t->gameObject().GetComponent<RectMask>(); mask != nullptr && mask->isActiveAndEnabled()) {
                    box.bottom = std::min(box.bottom, AreaOnScreen(*t->gameObject().GetComponent<RectTransform>()).bottom);
                }
            }
            if (box.bottom > box.top) {
                EXPECT_LE(box.bottom, bannerTop + 0.5f) << control->gameObject().name << " under the banner";
            }
        }
    }

    Box BoxOf(const char* name) {
        GameObject* object = game.Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object != nullptr ? AreaOnScreen(*object->GetComponent<RectTransform>()) : Box{};
    }
    Box BoxOf(GameObject& root, const char* path) { return AreaOnScreen(root, path); }
    void ExpectOnScreen(const char* name) {
        EXPECT_TRUE(BoxOf(name).Inside(static_cast<float>(window->width()), static_cast<float>(window->height()), 0.5f))
            << name;
    }
    // A card's close button sits in the corner where its texts end.
    void ExpectCloseWhereTextsEnd(const char* close, const char* card, bool textsRightToLeft) {
        EXPECT_EQ(BoxOf(close).centreX() < BoxOf(card).centreX(), textsRightToLeft) << close;
    }
    void ExpectCloseWhereTextsEnd(const char* close, const char* card) {
        ExpectCloseWhereTextsEnd(close, card, rightToLeft());
    }
    // A control the keys and a game controller can point at shows a ring while they do.
    void ExpectRinged(const char* control) {
        GameObject* object = game.Find(control);
        ASSERT_NE(object, nullptr) << control;
        EXPECT_NE(object->transform().Find("Highlight"), nullptr) << control << " has no ring";
    }

    // A button's label starts after its video icon, with a gap between the icon and the label's
    // ink: 24 units, 8 px on the smallest phone.
    void ExpectLabelClearOfItsIcon(const char* button) {
        SCOPED_TRACE(button);
        GameObject* found = game.Find(button);
        ASSERT_NE(found, nullptr);
        Box icon = BoxOf(*found, "IconVideo");
        Text* label = found->transform().Find("Text")->gameObject().GetComponent<Text>();
        Box box = AreaOnScreen(*label->rectTransform());
        RgbaImage shown = window->Draw();
        label->SetEnabled(false);
        RgbaImage bare = window->Draw();
        label->SetEnabled(true);
        float inkLeft = box.right;
        float inkRight = box.left;
        for (int y = std::max(0, static_cast<int>(box.top)); y < std::min(shown.height, static_cast<int>(box.bottom)); ++y) {
            for (int x = std::max(0, static_cast<int>(box.left)); x < std::min(shown.width, static_cast<int>(box.right)); ++x) {
                if (Difference(shown.At(x, y), bare.At(x, y)) < 60) continue;
                inkLeft = std::min(inkLeft, static_cast<float>(x));
                inkRight = std::max(inkRight, static_cast<float>(x + 1));
            }
        }
        ASSERT_LT(inkLeft, inkRight) << "the label draws";
        float gap = rightToLeft() ? icon.left - inkRight : inkLeft - icon.right;
        float canvasScale = ControllerUI::instance->gameObject().GetComponent<Canvas>()->scaleFactor();
        EXPECT_GE(gap, 24.0f * canvasScale) << "between the icon and '" << label->text << "'";
    }

    void FirstLaunch();
    void Settings();
    void MenuAndBanner();
    void Promotion();
    void RichestPurse();
    void Shop();
    void BeginnerReward();
    void Gifts();
    void RatingAndMessageBar();
    void FullScreenAds();
    void Round();
    void BallAndLabelInView(const char* moment);

    LocalHttpServer promotion;
    GameHarness game{7, SaveStart::Empty};
    std::unique_ptr<GameWindow> window;
};

// The consent window, its decline confirmation, then the short menu and the tutorial.
void ScreenShapesTest::FirstLaunch() {
    game.LoadGame();
    game.RunSeconds(0.5);
    GameObject* consent = game.Find("PrivacyPolicyApplyWindow");
    ASSERT_NE(consent, nullptr) << "a first launch asks";
    Look("consent");
    ExpectOnScreen("ConsentCard");
    ExpectCloseWhereTextsEnd("ButtonCancelPolicy", "ConsentCard", consentRightToLeft());
    std::vector<Selectable*> controls;
    consent->GetComponentsInChildren<Selectable>(controls);
    EXPECT_GE(controls.size(), 5u);
    std::vector<Text*> labels;
    consent->GetComponentsInChildren<Text>(labels);
    EXPECT_GE(labels.size(), 7u);
    for (const Text* label : labels) EXPECT_FALSE(label->text.empty()) << label->gameObject().name;

    ASSERT_TRUE(game.Tap("ButtonDecline"));
    game.RunSeconds(0.3);
    Look("decline_confirm");
    ExpectOnScreen("DeclineConfirm");
    ExpectCloseWhereTextsEnd("ButtonCloseConfirm", "DeclineConfirm", consentRightToLeft());
    ASSERT_TRUE(game.Tap("ButtonCloseConfirm"));
    game.RunFrames(2);
    ASSERT_EQ(game.Find("DeclineConfirm"), nullptr);
    ASSERT_TRUE(game.Tap("ButtonApply"));
    game.RunSeconds(1.2);
    if (GetParam().everyScreen) Look("menu_first");
    ASSERT_NO_FATAL_FAILURE(Settings());
    if (!GetParam().everyScreen) return;
    ASSERT_TRUE(game.Tap("ButtonStart"));
    game.RunSeconds(1.2);
    Look("tutorial");
}

// The settings, their rows read the way the texts do, and the policy view they open.
void ScreenShapesTest::Settings() {
    ASSERT_TRUE(game.Tap("ButtonSettings"));
    game.RunSeconds(0.3);
    Look("settings", {"Switch"});
    GameObject* sound = game.Find("ButtonSound");
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(BoxOf(*sound, "Text").centreX() > BoxOf(*sound, "Switch").centreX(), rightToLeft())
        << "a row reads from its name to its switch";
    ASSERT_TRUE(game.Tap("ButtonPrivacy"));
    game.RunSeconds(0.3);
    Look("policy_view");
    ExpectOnScreen("PolicyView");
    ExpectCloseWhereTextsEnd("ButtonCloseLook", "PolicyView", consentRightToLeft());
    ASSERT_TRUE(game.Tap("ButtonCloseLook"));
    // The settings come back once the policy window has gone.
    game.RunFrames(1);
    ASSERT_TRUE(game.Tap("ButtonCloseSettings"));
    game.RunFrames(2);
}

// A returning player's full menu with the banner under it.
void ScreenShapesTest::MenuAndBanner() {
    // Three rounds after the tutorial, two skins owned, the second one worn.
    game.Prefs().SetInt(Var::COUNT_GAME, 4);
    game.Prefs().SetInt(Var::ALL_MONEY, 640);
    game.Prefs().SetInt("lockSkin1", 0);
    game.Prefs().SetInt("lockSkin4", 0);
    game.Prefs().SetInt(Var::CURRENT_SKIN, 1);
    game.Prefs().SetString(Var::PLAYER_NAME, "Maximiliano_1999");
    game.LoadGame();
    game.RunSeconds(1.2);
    GameObject* strip = game.Find("Strip");
    ASSERT_NE(strip, nullptr) << "the banner loaded and shows";
    RgbaImage image = Look("menu");
    // The full width along the bottom, 50 dp high, and the menu's controls clear of it.
    Box banner = AreaOnScreen(*strip->GetComponent<RectTransform>());
    float canvasScale = ControllerUI::instance->gameObject().GetComponent<Canvas>()->scaleFactor();
    EXPECT_NEAR(banner.left, 0.0f, 0.5f);
    EXPECT_NEAR(banner.right, static_cast<float>(image.width), 0.5f);
    EXPECT_NEAR(banner.bottom, static_cast<float>(image.height), 0.5f);
    EXPECT_NEAR(banner.height(), 150.0f * canvasScale, 0.5f) << "50 dp of a phone 360 dp wide";
    for (const char* control : {"ButtonSkins", "ButtonRate", "ButtonStart", "ButtonGiftNew"}) {
        EXPECT_LT(BoxOf(control).bottom, banner.top) << control;
    }
    RichestPurse();
}

// The largest purse there can be reads whole on one line of its box, at a size that reads.
void ScreenShapesTest::RichestPurse() {
    int before = Var::allMoney;
    ControllerUI::instance->UpdateScoreInfo(std::numeric_limits<int>::max() - before);
    // Counted up, and the coins that fly to it landed.
    game.RunSeconds(3.0);
    Look("menu_richest_purse");
    Text* amount = game.Find("ScoreText")->GetComponent<Text>();
    EXPECT_EQ(amount->text, "2147483647");
    TextShaper shaper(window->fonts());
    EXPECT_LE(shaper.Shape(amount->text, static_cast<float>(amount->minSize))->advance, amount->rectTransform()->rect().width);
    ControllerUI::instance->UpdateScoreInfo(before - std::numeric_limits<int>::max());
    game.RunSeconds(1.2);
}

// The promotion's icon on the menu once its picture came, and the panel it opens.
void ScreenShapesTest::Promotion() {
    auto shown = [this] {
        GameObject* icon = game.Find("KorvaneAdsIcon");
        return icon != nullptr && icon->GetComponent<Selectable>()->interactable();
    };
    ASSERT_TRUE(game.RunUntilReal(shown)) << "the promotion came";
    // Grown in with the menu, at the top of its pulse.
    game.RunSeconds(2.0);
    Look("menu_promotion");
    ASSERT_TRUE(game.Tap("KorvaneAdsIcon"));
    game.RunFrames(2);
    ASSERT_NE(game.Find("GoBtn"), nullptr);
    Look("promotion");
    ExpectOnScreen("BodyPanel");
    // Two lines at most and an ellipsis, inside its box (the check above), which no control
    // shares; no override turns what follows, and two marks at most stand on the letter.
    std::string caption = game.Text("headerText");
    EXPECT_EQ(caption.rfind("Tower Drop evil: Z\u0301\u0302 race", 0), 0u) << caption;
    Box header = BoxOf("headerText");
    Box close = BoxOf("closeBtn");
    EXPECT_TRUE(header.right <= close.left || close.right <= header.left) << "the caption beside the close button";
    ExpectRinged("closeBtn");
    ExpectCloseWhereTextsEnd("closeBtn", "BodyPanel");
    ASSERT_TRUE(game.Tap("closeBtn"));
    game.RunFrames(2);
    ASSERT_EQ(game.Find("GoBtn"), nullptr);
}

// The skin shop: an entry reads from its picture to its button.
void ScreenShapesTest::Shop() {
    ASSERT_TRUE(game.Tap("ButtonSkins"));
    game.RunSeconds(0.3);
    Look("shop", {"IconPrice", "IconVideo"});
    ExpectOnScreen("ShopCard");
    EXPECT_LT(BoxOf("ShopCard").bottom, BoxOf("Strip").top) << "the shop's foot clear of the banner";
    ExpectCloseWhereTextsEnd("ButtonCloseShop", "ShopCard");
    GameObject* entry = game.Find("ItemSkin1");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(BoxOf(*entry, "Face/Icon").centreX() > BoxOf(*entry, "Face/ButtonSelect").centreX(), rightToLeft())
        << "an entry reads from its icon to its button";
    ASSERT_TRUE(game.Tap("ButtonCloseShop"));
    game.RunFrames(2);
}

// The beginner reward's panel: its bar fills the way the texts read.
void ScreenShapesTest::BeginnerReward() {
    ASSERT_TRUE(game.Tap("ButtonGiftNew"));
    game.RunSeconds(0.3);
    GameObject* panel = game.Find("PanelGiftNew");
    ASSERT_NE(panel, nullptr);
    RgbaImage shot = Look("beginner", {"Coin"});
    ExpectOnScreen("GiftNewCard");
    ExpectCloseWhereTextsEnd("ButtonCloseGiftNew", "GiftNewCard");
    Box bar = BoxOf(*panel, "GiftNewCardFrame/GiftNewCard/Bar");
    Box fill = BoxOf(*panel, "GiftNewCardFrame/GiftNewCard/Fill");
    ASSERT_GT(bar.width(), 0.0f);
    float filledLeft = bar.right;
    float filledRight = bar.left;
    for (int x = static_cast<int>(bar.left) + 2; x < static_cast<int>(bar.right) - 2; ++x) {
        auto pixel = shot.At(x, static_cast<int>(bar.centreY()));
        if (std::abs(pixel[1] - static_cast<int>(palette::kAccept.g * 255.0f)) < 12 && pixel[0] < 60) {
            filledLeft = std::min(filledLeft, static_cast<float>(x));
            filledRight = std::max(filledRight, static_cast<float>(x));
        }
    }
    ASSERT_LT(filledLeft, filledRight);
    EXPECT_NEAR((filledRight - filledLeft) / fill.width(), 0.5f, 0.08f) << "three rounds of six";
    EXPECT_EQ((filledLeft + filledRight) * 0.5f > bar.centreX(), rightToLeft()) << "the bar fills the way the texts read";
    ASSERT_TRUE(game.Tap("ButtonCloseGiftNew"));
    game.RunFrames(2);
}

// The coin gift's question and its reward, then the skin gift with its ball lit and turning. The
// results show them; here they stand over the menu, which they leave to the results when closed.
void ScreenShapesTest::Gifts() {
    ControllerUI::instance->ShowDialGift();
    game.RunSeconds(0.3);
    Look("gift", {"IconVideo"});
    EXPECT_EQ(BoxOf("IconVideo").centreX() > BoxOf("ButtonOpenGift").centreX(), rightToLeft());
    FindObjectOfType<PanelGift>()->GetReward();
    game.RunSeconds(0.45);
    Look("gift_reward", {"CoinBig"});
    game.RunSeconds(1.0);
    ASSERT_EQ(game.Find("PanelGift"), nullptr) << "closed once counted";

    ControllerUI::instance->ShowDialGiftSkin();
    game.RunSeconds(3.2);
    GameObject* skinGift = game.Find("PanelGiftSkin");
    ASSERT_NE(skinGift, nullptr);
    RgbaImage before = Look("gift_skin");
    // The ball is drawn lit and turning: inside its disc the frame is no longer the white card,
    // and it changes as the ball turns.
    Box ball = BoxOf(*skinGift, "GiftLayer/PanelGiftSkinCardFrame/PanelGiftSkinCard/BallTilt/Ball");
    game.RunSeconds(0.5);
    RgbaImage after = window->Draw();
    int inside = 0;
    int coloured = 0;
    int turned = 0;
    float radius = std::min(ball.width(), ball.height()) * 0.45f;
    for (int y = static_cast<int>(ball.top); y < static_cast<int>(ball.bottom); ++y) {
        for (int x = static_cast<int>(ball.left); x < static_cast<int>(ball.right); ++x) {
            if (std::hypot(x + 0.5f - ball.centreX(), y + 0.5f - ball.centreY()) > radius) continue;
            ++inside;
            if (Difference(before.At(x, y), {255, 255, 255, 255}) > 60) ++coloured;
            if (Difference(before.At(x, y), after.At(x, y)) > 30) ++turned;
        }
    }
    // A disc of some 1000 px on the 540 x 960 screen.
    float share = static_cast<float>(std::min(window->width(), window->height())) / 540.0f;
    ASSERT_GT(inside, static_cast<int>(1000 * share * share * 0.3f));
    EXPECT_GT(coloured, inside * 3 / 10) << "the ball covers its disc";
    EXPECT_GT(turned, inside / 50) << "the ball turns";
    ASSERT_TRUE(game.Tap("ButtonNoSkin"));
    game.RunSeconds(1.0);
    ASSERT_EQ(game.Find("PanelGiftSkin"), nullptr);
}

// After a low rating: five stars, the comment box, the send button, and the ways out. Then the
// message bar, in view with its longest line in Russian fitted to it.
void ScreenShapesTest::RatingAndMessageBar() {
    ASSERT_TRUE(game.Tap("ButtonRate"));
    ASSERT_TRUE(game.Tap("Star2"));
    game.RunFrames(2);
    ASSERT_NE(FindObjectOfType<DialogRating>(), nullptr);
    Look("rating_dialog", {"Star1", "Star2", "Star3", "Star4", "Star5"});
    for (const char* shown : {"CommentUser", "ButtonSend", "ButtonNoThanks", "ButtonCloseRate", "Star5"}) {
        EXPECT_NE(game.Find(shown), nullptr) << shown;
    }
    ExpectOnScreen("Card");
    ExpectRinged("ButtonCloseRate");
    ExpectCloseWhereTextsEnd("ButtonCloseRate", "Card");
    EXPECT_EQ(BoxOf("Star1").centreX() > BoxOf("Star5").centreX(), rightToLeft()) << "the stars fill the way the texts read";
    EXPECT_EQ(BoxOf("ButtonNoThanks").centreX() > BoxOf("ButtonSend").centreX(), rightToLeft());
    ASSERT_TRUE(game.Tap("ButtonCloseRate"));
    game.RunSeconds(0.5);

    Snackbox::Instance->ShowMessage("Реклама загружается. Попробуйте через несколько секунд");
    game.RunSeconds(0.6);
    Look("message_bar");
    EXPECT_NEAR(BoxOf("Snackbox").top, 0.0f, 0.5f) << "dropped to the top edge";
    ExpectOnScreen("Snackbox");
    game.RunSeconds(4.0);
}

// Two seconds into a rewarded video: the countdown and the bar show what is left, the close
// button is there from the start, and nothing of the game shows through. Then an interstitial,
// once its close button shows.
void ScreenShapesTest::FullScreenAds() {
    ASSERT_TRUE(ADS::Instance->IsRewardedReady());
    ADS::Instance->ShowVideoAds();
    game.RunSeconds(2.0);
    AdPlaceholder* ad = AdPlaceholder::Showing();
    ASSERT_NE(ad, nullptr);
    RgbaImage image = Look("ad_rewarded_video", {"Cross"});
    EXPECT_EQ(ad->countdown->text, "3");
    EXPECT_NEAR(ad->progress->fillAmount(), 0.4f, 0.01f);
    ExpectRinged("AdClose");
    // Opaque over the whole frame: its backdrop's colour at the corners.
    EXPECT_EQ(image.At(2, image.height - 2), image.At(image.width - 2, image.height / 2));
    ASSERT_TRUE(game.Tap("AdClose"));
    game.RunFrames(2);
    ASSERT_EQ(AdPlaceholder::Showing(), nullptr);

    AdPlaceholder::Present(AdPlaceholderViews().interstitial, AdPlaceholder::Timing::Interstitial(), "Network A", {}, {});
    game.RunSeconds(2.2);
    ASSERT_NE(game.Find("AdClose"), nullptr) << "closable after 2 s";
    Look("ad_interstitial", {"Cross"});
    ASSERT_TRUE(game.Tap("AdClose"));
    game.RunFrames(2);
}

// A round with a bonus offer: the lobby, the race, the results in their three states.
void ScreenShapesTest::Round() {
    // The gifts closed onto results of no round, which counted one.
    game.Prefs().SetInt(Var::COUNT_GAME, 4);
    game.LoadGame();
    game.RunSeconds(1.2);
    GameObject* host = GameObject::Create("AutoPlayer");
    DontDestroyOnLoad(host);
    host->AddComponent<AutoPlayer>()->rounds = 1;
    game.RunSeconds(1.2);
    Look("lobby");
    // The count stands clear of the ball it counts down for.
    ASSERT_TRUE(game.RunUntil([this] { return game.Find("TextCounter") != nullptr; }, 10.0));
    game.RunSeconds(0.8);
    BallAndLabelInView("countdown");
    ASSERT_TRUE(game.RunUntil([] { return ControllerLvl::isGame; }, 10.0));
    game.RunSeconds(0.4);
    BallAndLabelInView("race_start");
    // The player is dropped through holes from here on, to be quick about it; the bot stops, so
    // that it does not drop it in between as well.
    host->SetActive(false);
    auto dropThroughAHole = [] {
        Player& player = *Player::instance;
        const auto& holes = ControllerLvl::instance->targetArray[static_cast<size_t>(player.currentScore)];
        player.transform().SetPosition(holes[0]->transform().position() + Vec3{0.0f, 0.2f, 0.0f});
        player.GetComponent<Rigidbody>()->SetVelocity({0.0f, -2.0f, 0.0f});
    };
    dropThroughAHole();
    ASSERT_TRUE(game.RunUntil([] { return Player::instance->currentScore >= 1; }, 5.0));
    game.RunSeconds(1.2);
    BallAndLabelInView("race_after_a_drop");
    Look("race");
    dropThroughAHole();
    ASSERT_TRUE(game.RunUntil([] { return Player::instance->currentScore >= 2; }, 5.0));
    game.RunSeconds(1.2);
    BallAndLabelInView("race_further_down");
    // The player is put on the finish.
    auto* finish = FindObjectOfType<FinishPlatform>();
    ASSERT_NE(finish, nullptr);
    Player::instance->transform().SetPosition(finish->transform().position() + Vec3{0.0f, 0.5f, 0.0f});
    ASSERT_TRUE(game.RunUntil([this] { return game.Find("PanelEndGame") != nullptr; }, 5.0));
    game.RunSeconds(1.2);
    Look("results_bonus", {"Coin"});
    ExpectLabelClearOfItsIcon("ButtonGetx5");
    GameObject* row = game.Find("Row0");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(BoxOf(*row, "PlaceDisc").centreX() > BoxOf(*row, "Name").centreX(), rightToLeft())
        << "a row reads from its place to its name";
    game.RunSeconds(2.0);
    Look("results_decline", {"Coin"});
    Box banner = BoxOf("Strip");
    for (const char* control : {"ButtonGet", "ButtonNo"}) {
        if (game.Find(control) != nullptr) {
            EXPECT_LT(BoxOf(control).bottom, banner.top) << control << " clear of the banner";
        }
    }
    ASSERT_TRUE(game.Tap("ButtonNo"));
    game.RunSeconds(1.2);
    // Settled: the reward's coins are in the purse, none still crossing its coin.
    ASSERT_TRUE(game.RunUntil([this] { return game.Find("FlyingCoin") == nullptr; }, 5.0));
    Look("results_paid", {"Coin"});
}

// The player's ball is seen, and over it its label in the player's colour.
void ScreenShapesTest::BallAndLabelInView(const char* moment) {
    SCOPED_TRACE(moment);
    RgbaImage picture = window->Shot(Named(moment));
    Player* player = Player::instance.get();
    ASSERT_NE(player, nullptr);
    Vec3 centre = player->transform().position();
    Vec2 ball = window->Project(centre);
    ASSERT_TRUE(ball.x >= 0 && ball.y >= 0 && ball.x < picture.width && ball.y < picture.height) << "ball on screen";
    // Much of the white ball shows, even as it sinks into a hole: no platform or cube hides it.
    RenderCamera camera = window->Camera();
    float radius = Length(window->Project(centre + camera.rotation * Vec3{0.3f, 0.0f, 0.0f}) - ball);
    int inDisc = 0;
    int white = 0;
    for (int y = static_cast<int>(ball.y - radius); y <= static_cast<int>(ball.y + radius); ++y) {
        for (int x = static_cast<int>(ball.x - radius); x <= static_cast<int>(ball.x + radius); ++x) {
            if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) continue;
            if (Length(Vec2{static_cast<float>(x), static_cast<float>(y)} - ball) > radius * 0.8f) continue;
            ++inDisc;
            Color c = ScreenCheck::ColorOf(picture.At(x, y));
            if (std::min({c.r, c.g, c.b}) > 0.55f && std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 0.15f) ++white;
        }
    }
    EXPECT_GT(white, inDisc / 4) << "the white ball itself, not what hides it";
    // The label stands just above the ball: its gold backing, with dark ink on it.
    int gold = 0;
    int ink = 0;
    int reach = picture.height / 6;
    for (int y = std::max(0, static_cast<int>(ball.y) - reach); y < static_cast<int>(ball.y); ++y) {
        for (int x = std::max(0, static_cast<int>(ball.x) - reach); x < std::min(picture.width, static_cast<int>(ball.x) + reach); ++x) {
            Color c = ScreenCheck::ColorOf(picture.At(x, y));
            if (ScreenCheck::Contrast(c, palette::kPlayer) < 1.05f && std::abs(c.b - palette::kPlayer.b) < 0.06f) ++gold;
            if (ScreenCheck::Contrast(c, palette::kPlayerLabel) < 1.3f) ++ink;
        }
    }
    float share = static_cast<float>(std::min(picture.width, picture.height)) / 540.0f;
    EXPECT_GT(gold, static_cast<int>(300 * share * share)) << "the player's label backing";
    EXPECT_GT(ink, static_cast<int>(40 * share * share)) << "its name";
    EXPECT_GE(ScreenCheck::Contrast(palette::kPlayerLabel, palette::kPlayer), ScreenCheck::kTextContrast);
}

TEST_P(ScreenShapesTest, EveryScreenFitsReadsAndKeepsTheBallInView) {
    ASSERT_NO_FATAL_FAILURE(FirstLaunch());
    if (!GetParam().everyScreen) return;
    ASSERT_NO_FATAL_FAILURE(MenuAndBanner());
    ASSERT_NO_FATAL_FAILURE(Promotion());
    ASSERT_NO_FATAL_FAILURE(Shop());
    ASSERT_NO_FATAL_FAILURE(BeginnerReward());
    ASSERT_NO_FATAL_FAILURE(RatingAndMessageBar());
    ASSERT_NO_FATAL_FAILURE(FullScreenAds());
    ASSERT_NO_FATAL_FAILURE(Gifts());
    ASSERT_NO_FATAL_FAILURE(Round());
}

// English and Arabic (mirrored) on every shape; Russian, whose words run longest, on the smallest
// phone and a landscape window; the game's other languages on the smallest phone; the consent
// windows in each of their languages the game's table lacks, on it too, and those of Thai, Hindi
// and Japanese in landscape.
std::vector<Case> Cases() {
    struct Shape {
        int width;
        int height;
    };
    const Shape kShapes[] = {{540, 960}, {360, 640}, {1080, 1920}, {1280, 720}, {1920, 1080}};
    const Shape kSmallest{360, 640};
    const Shape kLandscape{1280, 720};
    std::vector<Case> cases;
    for (Case language : {Case{"en", Language::EN, ConsentLanguage::English, 0, 0},
                          Case{"ar", Language::AR, ConsentLanguage::Arabic, 0, 0}}) {
        for (Shape shape : kShapes) {
            language.width = shape.width;
            language.height = shape.height;
            cases.push_back(language);
        }
    }
    for (Shape shape : {kSmallest, kLandscape}) {
        cases.push_back({"ru", Language::RU, ConsentLanguage::Russian, shape.width, shape.height});
    }
    const Case kOthers[] = {{"th", Language::TH, ConsentLanguage::Thai, 0, 0},
                            {"es", Language::ES, ConsentLanguage::Spanish, 0, 0},
                            {"pt", Language::PT, ConsentLanguage::Portuguese, 0, 0},
                            {"id", Language::ID, ConsentLanguage::Indonesian, 0, 0},
                            {"de", Language::DE, ConsentLanguage::Germany, 0, 0},
                            {"fr", Language::FR, ConsentLanguage::French, 0, 0},
                            {"zh-Hans", Language::CN, ConsentLanguage::ChineeseSimplified, 0, 0},
                            {"ja", Language::JA, ConsentLanguage::Japan, 0, 0},
                            {"vi", Language::VI, ConsentLanguage::Vietnam, 0, 0}};
    std::set<ConsentLanguage> covered{ConsentLanguage::English, ConsentLanguage::Arabic, ConsentLanguage::Russian};
    for (Case language : kOthers) {
        language.width = kSmallest.width;
        language.height = kSmallest.height;
        cases.push_back(language);
        covered.insert(language.consent);
    }
    for (int index = 0; index < PrivacyLocalizator::kLanguageCount; ++index) {
        auto consent = static_cast<ConsentLanguage>(index);
        if (covered.count(consent)) continue;
        std::string tag = ConsentLanguageTag(consent);
        cases.push_back({tag, Language::EN, consent, kSmallest.width, kSmallest.height, false,
                         fmt::format("consent{}_{}", index, tag)});
    }
    // The scripts drawn by faces of their own, on their side as well.
    for (Case language : {Case{"th", Language::TH, ConsentLanguage::Thai, 0, 0},
                          Case{"en", Language::EN, ConsentLanguage::Hindi, 0, 0, true, "hi"},
                          Case{"ja", Language::JA, ConsentLanguage::Japan, 0, 0}}) {
        language.width = kLandscape.width;
        language.height = kLandscape.height;
        language.everyScreen = false;
        cases.push_back(language);
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapesTest, ::testing::ValuesIn(Cases()), [](const auto& info) {
    std::string name = fmt::format("{}_{}x{}", info.param.name, info.param.width, info.param.height);
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

}  // namespace
