/*
 * Builds small screens out of a few widgets and pins down which problems ScreenCheck reports for
 * them, and which layouts it lets through. The fixture lays a 540 x 960 root with a full-size sky
 * image, and the helpers hang buttons and labels below it. Check() then steps the runtime one
 * frame, gives the checker a callback that draws the UI, and returns the problems as strings for
 * the tests to match. Widgets stay between calls, so a test that checks twice edits or destroys
 * them in between. The last test needs no screen and calls the contrast formula directly.
 */
#include "support/ScreenCheck.h"

#include <gmock/gmock.h>

#include "platform/graphics/Shapes.h"
#include "platform/render/UiPaintFixture.h"
#include "platform/ui/Button.h"

namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

const Color kSky{0.36f, 0.56f, 0.86f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// Slightly see-through, so what lies behind tints it: over kSky its red comes to 0.92 + 0.08 x
// 0.36, about 0.95.
const Color kNearWhite{1.0f, 1.0f, 1.0f, 0.92f};
const Color kInk{0.14f, 0.15f, 0.22f, 1.0f};
const Color kOldStart{0.30f, 0.80f, 0.42f, 1.0f};

// Screens of one widget or two over a sky backdrop, checked as a game's screens are.
class ScreenCheckTest : public UiPaintFixture {
protected:
    void SetUp() override {
        UiPaintFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be asked for here before the canvas is used.
        if (IsSkipped() || HasFatalFailure()) return;
        root = MakeRect("root", &canvas->transform(), {270.0f, 480.0f}, {540.0f, 960.0f});
        MakeImage("Sky", &root->transform(), {270.0f, 480.0f}, {540.0f, 960.0f}, kSky);
    }

    Image* AddButton(const char* name, Vec2 centre, Vec2 size, Color face) {
        Image* image = MakeImage(name, &root->transform(), centre, size, face);
        image->sprite = RoundedPanelSprite(size.y * 0.3f);
        image->gameObject().AddComponent<Button>();
        return image;
    }
    Text* AddLabel(Image* on, const char* shown, Color color) {
        Text* label = MakeLabel("Text", &on->transform(), shown, 32, color);
        label->raycastTarget = false;
        return label;
    }
    // Can be called again after widgets change, since each call steps a frame first. The checker
    // gets a way to draw rather than one finished picture, so it can draw as often as it needs.
    std::vector<std::string> Check() {
        runtime.Frame(1.0f / 60.0f);
        ScreenCheck check([this] { return DrawUi(0.0f); });
        return check.Check();
    }

    RectTransform* root = nullptr;
};

TEST_F(ScreenCheckTest, ABrightButtonUnderAWhiteLabelFails) {
    AddLabel(AddButton("Start", {270.0f, 300.0f}, {340.0f, 100.0f}, kOldStart), "TAP TO START", kWhite);
    auto problems = Check();
    ASSERT_EQ(problems.size(), 1u);
    // The match stops at 2.0 so that it takes in 2.07, the ratio the contrast test below expects
    // for these two colours.
    EXPECT_THAT(problems[0], HasSubstr("Start/Text 'TAP TO START' has contrast 2.0"));
}

TEST_F(ScreenCheckTest, InkOnWhiteAndAnOutlinedTitleOverTheSkyPass) {
    AddLabel(AddButton("Name", {270.0f, 300.0f}, {340.0f, 100.0f}, kNearWhite), "Player", kInk);
    // With an alpha of 0 the band paints nothing, so the title is measured against the sky.
    Image* band = MakeImage("Band", &root->transform(), {270.0f, 800.0f}, {500.0f, 120.0f}, {0, 0, 0, 0});
    Text* title = MakeLabel("Title", &band->transform(), "DROP RACE", 72, kWhite);
    title->outlineColor = kInk;
    title->outlineWidth = 0.07f;
    EXPECT_THAT(Check(), IsEmpty());
    // Without its rim the same title is white on a mid blue.
    title->outlineColor.a = 0.0f;
    // White on kSky works out at about 3.28, which is still reported for a title of size 72.
    EXPECT_THAT(Check(), ElementsAre(HasSubstr("Band/Title 'DROP RACE' has contrast 3.")));
}

TEST_F(ScreenCheckTest, AWhiteIconOnAWhiteDiscFailsAndAnInkOnePasses) {
    Image* gear = AddButton("Gear", {80.0f, 880.0f}, {80.0f, 80.0f}, kNearWhite);
    gear->sprite = CircleSprite();
    Image* icon = MakeImage("Icon", &gear->transform(), {40.0f, 40.0f}, {50.0f, 50.0f}, kWhite);
    icon->sprite = IconSprite(Icon::Gear);
    icon->raycastTarget = false;
    // The disc blended over the sky is almost white, so a white icon on it reaches only about
    // 1.08.
    EXPECT_THAT(Check(), ElementsAre(HasSubstr("Gear/Icon has contrast 1.")));
    icon->color = kInk;
    EXPECT_THAT(Check(), IsEmpty());
}

TEST_F(ScreenCheckTest, ASmallControlAndAPanelOffTheScreenAreNamed) {
    AddButton("Tiny", {270.0f, 300.0f}, {120.0f, 30.0f}, kInk);
    MakeImage("Card", &root->transform(), {500.0f, 600.0f}, {200.0f, 200.0f}, kWhite);
    // Tiny fails on its height alone. Card spans x from 400 to 600, 60 past the right edge at 540.
    // ElementsAre also fixes the order and allows no third problem.
    EXPECT_THAT(Check(), ElementsAre(HasSubstr("Tiny is 120x30 px, under 44 px"), HasSubstr("Card is cut off")));
}

// A long name on a button: kept on one line it shrinks no further than its least size and runs
// past the button's ends; broken over two lines it fits.
TEST_F(ScreenCheckTest, ALabelRunningPastItsButtonIsNamedAndOneBrokenToFitPasses) {
    struct Case {
        bool wrap;
        bool fits;
    };
    // Unwrapped and unfitted, the label runs on; fitted, it breaks and shrinks to fit.
    for (Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.wrap ? "wrapped" : "one line");
        Image* button = AddButton("Policy", {270.0f, 300.0f}, {260.0f, 90.0f}, kNearWhite);
        Text* label = AddLabel(button, "Политика конфиденциальности", kInk);
        // Fitting is switched together with wrapping, so the one-line case keeps size 30 and the
        // range from 24 to 30 matters only to the wrapped one.
        label->bestFit = c.wrap;
        label->fontSize = 30;
        label->maxSize = 30;
        label->minSize = 24;
        label->wrap = c.wrap;
        std::vector<std::string> problems = Check();
        if (c.fits) {
            EXPECT_THAT(problems, IsEmpty());
        } else {
            EXPECT_THAT(problems, ElementsAre(HasSubstr("Policy/Text 'Политика конфиденциальности' draws")));
        }
        Destroy(&button->gameObject());
        // A frame of no length lets the destroyed button go before the next case adds another of
        // the same name.
        runtime.Frame(0.0f);
    }
}

// A card's question and its close button: ink on the button fails whether the button is drawn
// over the text's end or under it; a button whose rect meets only the text's empty rect passes.
TEST_F(ScreenCheckTest, ATextWhoseInkLiesOnAControlNotItsOwnIsNamed) {
    struct Case {
        const char* name;
        Vec2 close;
        bool drawnOver;
        bool fails;
    };
    const Case cases[] = {
        {"drawn over the text's end", {380.0f, 650.0f}, true, true},
        {"drawn under the text's end", {380.0f, 650.0f}, false, true},
        {"beside the text, in its rect's corner", {460.0f, 720.0f}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image* card = MakeImage("Card", &root->transform(), {270.0f, 600.0f}, {500.0f, 320.0f}, kInk);
        auto addClose = [&] { AddButton("Close", c.close, {80.0f, 80.0f}, kNearWhite)->sprite = CircleSprite(); };
        // Siblings draw in the order they are made, so making the button before or after the text
        // decides which lies on top.
        if (!c.drawnOver) addClose();
        RectTransform* box = MakeRect("Question", &root->transform(), {270.0f, 650.0f}, {400.0f, 80.0f});
        MakeLabel("Text", &box->transform(), "Do you like it?", 32, kWhite)->raycastTarget = false;
        if (c.drawnOver) addClose();
        std::vector<std::string> problems = Check();
        if (c.fails) {
            // Contains, not ElementsAre: white text meeting a nearly white button may bring other
            // problems too, and those are not what this case pins.
            EXPECT_THAT(problems, Contains(AllOf(HasSubstr("Question/Text 'Do you like it?' draws"),
                                                 HasSubstr("on root/Close, a control it is no part of"))));
        } else {
            EXPECT_THAT(problems, IsEmpty());
        }
        for (const char* name : {"Card", "Close", "Question"}) {
            if (Transform* found = root->transform().Find(name)) Destroy(&found->gameObject());
        }
        (void)card;
        runtime.Frame(0.0f);
    }
}

TEST_F(ScreenCheckTest, WhatADialogCoversIsLeftForLater) {
    AddLabel(AddButton("Start", {270.0f, 300.0f}, {340.0f, 100.0f}, kOldStart), "TAP TO START", kWhite);
    // Made after Start and as large as the screen, so it draws over the whole button. The same
    // label fails in the first test, where nothing covers it.
    MakeImage("Dim", &root->transform(), {270.0f, 480.0f}, {540.0f, 960.0f}, {0.0f, 0.0f, 0.1f, 0.6f});
    Image* card = MakeImage("Card", &root->transform(), {270.0f, 480.0f}, {400.0f, 300.0f}, kWhite);
    AddLabel(AddButton("Close", {200.0f, 150.0f}, {300.0f, 90.0f}, {0.10f, 0.40f, 0.85f, 1.0f}), "CLOSE", kWhite);
    (void)card;
    EXPECT_THAT(Check(), IsEmpty());
}

// A backdrop's canvas made after the screen's sorts after it, yet the frame draws it first: the
// screen's widgets are still there to read, and a faint label on them is still named.
TEST_F(ScreenCheckTest, WhatTheBackdropBehindTheSceneSortsAfterIsStillChecked) {
    AddLabel(AddButton("Start", {270.0f, 300.0f}, {340.0f, 100.0f}, kOldStart), "TAP TO START", kWhite);
    auto* behind = GameObject::Create("Background")->AddComponent<Canvas>();
    // The same reference resolution keeps 540 x 960 meaning the full screen on this canvas too.
    behind->referenceResolution = canvas->referenceResolution;
    behind->behindScene = true;
    MakeImage("Backdrop", &behind->transform(), {270.0f, 480.0f}, {540.0f, 960.0f}, kSky);
    // If the backdrop were taken to lie on top, Start would count as covered, as under the dialog
    // above, and the list would be empty.
    EXPECT_THAT(Check(), ElementsAre(HasSubstr("Start/Text 'TAP TO START' has contrast 2.0")));
}

// The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance: 1.05 / 0.05 = 21 for
// black and white, and 1.05 / 0.508, about 2.07, for white on the green.
TEST(ScreenCheckContrast, MatchesTheStandardRatios) {
    EXPECT_NEAR(ScreenCheck::Contrast({0, 0, 0, 1}, {1, 1, 1, 1}), 21.0f, 0.01f);
    EXPECT_NEAR(ScreenCheck::Contrast({1, 1, 1, 1}, {1, 1, 1, 1}), 1.0f, 1e-5f);
    EXPECT_NEAR(ScreenCheck::Contrast({1, 1, 1, 1}, {0.30f, 0.80f, 0.42f, 1}), 2.07f, 0.01f);
}

}  // namespace
