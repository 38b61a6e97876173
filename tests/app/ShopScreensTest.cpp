/*
 * Plays one game per language in a window of the given shape, opens the shop, the beginner panel,
 * the gift and the skin gift in turn, and measures the frames drawn. CheckLanguage drives the game
 * and hands each open panel to Check, which compares a normal frame with one drawn without its
 * texts and icons. Time passes in the Run calls alone, since a draw steps the game by zero
 * seconds, so two frames drawn back to back can be compared pixel by pixel. The panels share one
 * game and its saved values, and each is closed before the next opens.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/LabelChecks.h"
#include "app/ShapedWindowTest.h"
#include "content/Palette.h"
#include "platform/app/WindowFrame.h"
#include "platform/input/TouchJoystick.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Renderer.h"
#include "platform/render/RgbaImage.h"
#include "platform/render/Window.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiScreen.h"
#include "race/Var.h"
#include "screens/ControllerUI.h"
#include "screens/PanelGift.h"
#include "support/GameHarness.h"
#include "texts/Localizator.h"

namespace {

using label_checks::Box;
using label_checks::ScreenBox;

// The tag names the PNGs and is handed to the WindowFrame; rightToLeft is the answer expected of
// every mirrored-position check in CheckLanguage.
struct GameLanguage {
    const char* tag;
    Language language;
    bool rightToLeft;
};
const GameLanguage kLanguages[] = {{"en", Language::EN, false}, {"ar", Language::AR, true}};

// The pictures that must stand out at 3:1 wherever they show.
const char* const kIcons[] = {"IconPrice", "IconVideo", "Coin", "CoinBig"};

// Names are matched whole, which is why "CoinBig" has an entry besides "Coin". A picture whose
// name is not in kIcons is passed over by Check without a failure, so renaming an icon's object
// means changing the list too.
bool IsIcon(const std::string& name) {
    for (const char* icon : kIcons) {
        if (name == icon) return true;
    }
    return false;
}

// Whole inside every mask above it: a list's rows that are scrolled away are not looked at.
bool Unmasked(const Graphic& graphic) {
    Box own = ScreenBox(*graphic.rectTransform());
    // The walk starts at the parent, so a mask on the graphic's own object does not count, and
    // disabled masks are skipped.
    for (Transform* at = graphic.transform().parent(); at != nullptr; at = at->parent()) {
        auto* mask = at->gameObject().GetComponent<RectMask>();
        if (mask == nullptr || !mask->isActiveAndEnabled()) continue;
        Box window = ScreenBox(*at->gameObject().GetComponent<RectTransform>());
        bool across = own.left >= window.left && own.right <= window.right;
        // One edge outside is enough to reject: a row cut in half by the list's lower edge is
        // skipped, while one that exactly touches the edge is kept.
        if (!across || own.top < window.top || own.bottom > window.bottom) return false;
    }
    return true;
}

// A missing object fails the test but gives 0, so the checks after it still run.
float CentreX(GameHarness& game, const char* name) {
    GameObject* object = game.Find(name);
    EXPECT_NE(object, nullptr) << name;
    return object != nullptr ? ScreenBox(*object->GetComponent<RectTransform>()).centreX() : 0.0f;
}

// The shop, both gifts and the beginner reward's panel drawn by the window's own draw step in a
// hidden window of each shape, in a left-to-right and a right-to-left language. The PNGs go to
// build/screens/.
class ShopScreensTest : public ShapedWindowTest {
protected:
    // Between draws the game runs headless, which is quick.
    RgbaImage Draw(GameHarness& game, WindowFrame& frame) {
        // The frame is a system of the runtime for this one draw only. Left in place, it would
        // draw during every RunSeconds as well.
        game.runtime().AddSystem(&frame);
        RgbaImage image = ShapedWindowTest::Draw(game);
        game.runtime().RemoveSystem(&frame);
        return image;
    }

    // Saves the screen, then asks every text (4.5:1) and icon (3:1) under root for its ink inside
    // its box and panel, and every control for 44 pixels a side. One frame drawn without all of
    // them shows what lies behind each.
    void Check(GameHarness& game, WindowFrame& frame, const char* root, const std::string& name) {
        SCOPED_TRACE(name);
        GameObject* screen = game.Find(root);
        ASSERT_NE(screen, nullptr) << root;
        RgbaImage shot = Draw(game, frame);
        EXPECT_TRUE(shot.SavePng(std::string(DROPRACE_BINARY_DIR) + "/screens/" + name + ".png"));
        std::vector<Graphic*> graphics;
        screen->GetComponentsInChildren<Graphic>(graphics);
        std::vector<Graphic*> looked;
        for (Graphic* graphic : graphics) {
            auto* text = dynamic_cast<Text*>(graphic);
            bool icon = IsIcon(graphic->gameObject().name);
            // An empty text has no ink to look for, so it is left out; an icon counts by its name
            // alone.
            if (((text != nullptr && !text->text.empty()) || icon) && Unmasked(*graphic)) looked.push_back(graphic);
        }
        // Without a minimum, a panel whose texts were all empty or masked would pass with nothing
        // checked.
        EXPECT_GE(looked.size(), 3u);
        // All are hidden together, so two draws serve the whole panel however many graphics it
        // has. They are enabled again at once, before the game runs on or another panel is
        // checked.
        for (Graphic* graphic : looked) graphic->SetEnabled(false);
        RgbaImage without = Draw(game, frame);
        for (Graphic* graphic : looked) graphic->SetEnabled(true);
        for (Graphic* graphic : looked) {
            auto* text = dynamic_cast<Text*>(graphic);
            SCOPED_TRACE(graphic->gameObject().name + (text != nullptr ? " \"" + text->text + "\"" : std::string()));
            // Since the bare frame lacks the neighbours too, their ink also differs between the
            // two frames. Their boxes are passed along so that it can be told from this graphic's
            // own.
            std::vector<Box> others;
            for (Graphic* other : looked) {
                if (other != graphic) others.push_back(ScreenBox(*other->rectTransform()));
            }
            label_checks::ExpectInkInsideAndReadable(*graphic, shot, without, text != nullptr ? 4.5f : 3.0f, others);
        }
        std::vector<Selectable*> controls;
        screen->GetComponentsInChildren<Selectable>(controls);
        for (Selectable* control : controls) {
            Box box = ScreenBox(*control->gameObject().GetComponent<RectTransform>());
            // The shorter side decides: a control of 200 by 40 pixels fails.
            EXPECT_GE(std::min(box.width(), box.height()), 44.0f)
                << control->gameObject().name << " is big enough to tap";
        }
    }

    void CheckLanguage(const GameLanguage& language);

    // Held by the fixture, so it outlives each WindowFrame that CheckLanguage builds on it.
    TouchJoystick touchStick;
};

// Each language gets a fresh game. The language, the screen size and the saved values are all set
// before LoadGame, so the scene starts with them in place.
void ShopScreensTest::CheckLanguage(const GameLanguage& language) {
    const ScreenShape& shape = GetParam();
    std::string suffix = std::string("_") + language.tag + "_" + shape.name;
    GameHarness game(3);
    // The language is chosen by the first lookup; a later setting stands.
    Localizator::GetTextValue("Common.Yes", false);
    Localizator::activeLanguage = language.language;
    WindowFrame frame(*device, *renderer, language.tag, touchStick);
    // The frame and the UiScreen get the same size, taken from the window's real drawable area, so
    // that boxes from the layout and pixels from the shot share one scale.
    PixelSize size = window->DrawableSize();
    frame.SetSize(size.width, size.height);
    *game.runtime().services().Get<UiScreen>() = UiScreen{size.width, size.height};
    // Three rounds after the tutorial, two skins owned, the second one worn.
    game.Prefs().SetInt(Var::COUNT_GAME, 4);
    game.Prefs().SetInt(Var::ALL_MONEY, 640);
    game.Prefs().SetInt("lockSkin1", 0);
    game.Prefs().SetInt("lockSkin4", 0);
    game.Prefs().SetInt(Var::CURRENT_SKIN, 1);
    game.LoadGame();
    game.RunSeconds(1.2);
    bool rightToLeft = language.rightToLeft;

    ASSERT_TRUE(game.Tap("ButtonSkins"));
    game.RunSeconds(0.3);
    Check(game, frame, "PanelSkins", "shop" + suffix);
    Box card = ScreenBox(*game.Find("ShopCard")->GetComponent<RectTransform>());
    EXPECT_GE(card.left, 0.0f);
    EXPECT_GE(card.top, 0.0f);
    EXPECT_LE(card.right, static_cast<float>(size.width));
    EXPECT_LE(card.bottom, static_cast<float>(size.height));
    // Comparing with rightToLeft covers both languages in one line: in English the button must not
    // be left of the card's centre, in Arabic it must be.
    EXPECT_EQ(CentreX(game, "ButtonCloseShop") < card.centreX(), rightToLeft)
        << "the close button sits where the texts end";
    GameObject* entry = game.Find("ItemSkin1");
    ASSERT_NE(entry, nullptr);
    float icon = ScreenBox(*entry->transform().Find("Face/Icon")->gameObject().GetComponent<RectTransform>()).centreX();
    float button =
        ScreenBox(*entry->transform().Find("Face/ButtonSelect")->gameObject().GetComponent<RectTransform>()).centreX();
    EXPECT_EQ(icon > button, rightToLeft) << "an entry reads from its icon to its button";
    ASSERT_TRUE(game.Tap("ButtonCloseShop"));

    ASSERT_TRUE(game.Tap("ButtonGiftNew"));
    game.RunSeconds(0.3);
    Check(game, frame, "PanelGiftNew", "beginner" + suffix);
    Box bar = ScreenBox(*game.Find("Bar")->GetComponent<RectTransform>());
    Box fill = ScreenBox(*game.Find("Fill")->GetComponent<RectTransform>());
    ASSERT_GT(bar.width(), 0.0f);
    RgbaImage shot = Draw(game, frame);
    // The painted part is measured from the pixels along the bar's middle row, leaving out two at
    // each end. A pixel counts when its green is within 12 of the accept colour's and its red is
    // below 60.
    Box filled;
    for (int x = static_cast<int>(bar.left) + 2; x < static_cast<int>(bar.right) - 2; ++x) {
        auto pixel = shot.At(x, static_cast<int>((bar.top + bar.bottom) * 0.5f));
        if (std::abs(pixel[1] - static_cast<int>(palette::kAccept.g * 255.0f)) < 12 && pixel[0] < 60)
            filled.Add(static_cast<float>(x), 0.0f);
    }
    ASSERT_FALSE(filled.empty());
    // COUNT_GAME is 4 and the tutorial takes one, so 3 of 6 rounds give 0.5; shares from 0.42 to
    // 0.58 pass. The Fill's box stands for the full length here, and only the pixels tell how much
    // is painted.
    EXPECT_NEAR(filled.width() / fill.width(), 0.5f, 0.08f) << "three rounds of six";
    EXPECT_EQ(filled.centreX() > bar.centreX(), rightToLeft) << "the bar fills the way the texts read";
    ASSERT_TRUE(game.Tap("ButtonCloseGiftNew"));
    game.RunFrames(1);

    // Opened by a direct call, as no button of the menu is tapped for it.
    ControllerUI::instance->ShowDialGift();
    game.RunSeconds(0.3);
    Check(game, frame, "PanelGift", "gift" + suffix);
    EXPECT_EQ(CentreX(game, "IconVideo") > CentreX(game, "ButtonOpenGift"), rightToLeft);
    FindObjectOfType<PanelGift>()->GetReward();
    // The reward is looked at 0.45 s after it is taken, while the panel is still up; 1.45 s after,
    // the panel must be gone.
    game.RunSeconds(0.45);
    Check(game, frame, "PanelGift", "gift_reward" + suffix);
    game.RunSeconds(1.0);
    ASSERT_EQ(game.Find("PanelGift"), nullptr) << "closed once counted";

    ControllerUI::instance->ShowDialGiftSkin();
    game.RunSeconds(3.2);
    Check(game, frame, "PanelGiftSkin", "gift_skin" + suffix);
    // The ball is drawn lit and turning: inside its disc the frame is no longer the white card,
    // and it changes as the ball turns.
    Box ball = ScreenBox(*game.Find("Ball")->GetComponent<RectTransform>());
    RgbaImage before = Draw(game, frame);
    game.RunSeconds(0.5);
    RgbaImage after = Draw(game, frame);
    int inside = 0;
    int coloured = 0;
    int turned = 0;
    // Nine tenths of the half side keeps the ball's rim out of the count: a box of 200 pixels
    // gives a radius of 90.
    float radius = std::min(ball.width(), ball.height()) * 0.45f;
    for (int y = static_cast<int>(ball.top); y < static_cast<int>(ball.bottom); ++y) {
        for (int x = static_cast<int>(ball.left); x < static_cast<int>(ball.right); ++x) {
            if (std::hypot(x + 0.5f - (ball.left + ball.right) * 0.5f, y + 0.5f - (ball.top + ball.bottom) * 0.5f) >
                radius)
                continue;
            ++inside;
            if (label_checks::Difference(before.At(x, y), {255, 255, 255, 255}) > 60) ++coloured;
            if (label_checks::Difference(before.At(x, y), after.At(x, y)) > 30) ++turned;
        }
    }
    // Guards the two shares below against a tiny or missing ball. A radius of 18 gives about 1018
    // pixels, so the box must be roughly 40 pixels a side.
    ASSERT_GT(inside, 1000);
    // Of 1000 pixels in the disc, more than 300 must differ from white and more than 20 must
    // change in the half second between the frames.
    EXPECT_GT(coloured, inside * 3 / 10) << "the ball covers its disc";
    EXPECT_GT(turned, inside / 50) << "the ball turns";
}

TEST_P(ShopScreensTest, ShopGiftsAndBeginnerPanelReadInsideTheirBoxesAndMirrorRightToLeft) {
    // A failed ASSERT leaves only CheckLanguage, so the second language is still checked after the
    // first one fails.
    for (const GameLanguage& language : kLanguages) {
        SCOPED_TRACE(language.tag);
        CheckLanguage(language);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShopScreensTest, PhoneAndWindowShapes(), ShapeName);

}  // namespace
