/*
 * Drives the rating dialog with pointer presses and taps in a running game, then checks the stars,
 * the saved rating count, the events sent, the store pages opened and the feedback file. SetUp has
 * to leave a dialog open before a star can be pressed, and the looped tests call it again when a
 * case has closed the dialog. The cases of one loop share a single harness, so preferences, events
 * and opened pages carry over from one to the next.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"
#include "platform/system/RecordingSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "race/Var.h"
#include "screens/ControllerUI.h"
#include "shell/DialogRating.h"
#include "support/GameHarness.h"

namespace {

// Lit compares channels exactly, so these fractions must come out as the same floats the dialog
// uses.
constexpr Color kYellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

class RatingDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stored before loading, so the scenes come up with the count already in place.
        game.Prefs().SetInt(Var::COUNT_GAME, 3);
        game.LoadGame();
        game.RunSeconds(1.1);
        ASSERT_TRUE(game.Tap("ButtonRate"));
        dialog = FindObjectOfType<DialogRating>();
        ASSERT_NE(dialog, nullptr);
    }
    EventSystem& Pointer() { return *game.runtime().services().Get<EventSystem>(); }
    Vec2 CentreOf(const std::string& name) { return game.Find(name)->GetComponent<RectTransform>()->ScreenCenter(); }
    // Press and release are separate so a test can look at the stars while the pointer is still
    // down. Both use pointer id 1, which makes the release belong to the press.
    void Press(int star) { Pointer().PointerDown(1, CentreOf("Star" + std::to_string(star))); }
    void Release(int star) { Pointer().PointerUp(1, CentreOf("Star" + std::to_string(star))); }
    bool Lit(int star) const {
        // Stars are numbered from 1 and the array from 0: star 3 reads index 2. Alpha is left out
        // of the comparison.
        Color c = dialog->Star[static_cast<size_t>(star - 1)]->color;
        return c.r == kYellow.r && c.g == kYellow.g && c.b == kYellow.b;
    }
    bool Open() const { return FindObjectOfType<DialogRating>() != nullptr; }
    std::vector<nlohmann::json> Feedback() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(game.dataDir() / "feedback.jsonl");
        // A file that does not exist yields no lines and so an empty list; a line that is not
        // valid JSON throws and fails the test.
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    GameHarness game{3};
    // Looked up again by each SetUp, so that Lit reads the dialog now open.
    DialogRating* dialog = nullptr;
};

// A low rating asks for a comment and keeps the dialog; a high one puts it away for good and
// opens the game's page in the store.
TEST_F(RatingDialogTest, LowStarsAskForACommentHighStarsGoToTheStore) {
    struct Case {
        int star;
        bool commentAsked;
        int countRate;
        bool storeOpened;
    };
    // The order matters: three stars leave the dialog open, so five are pressed in that same
    // dialog without another SetUp.
    for (const Case& c : {Case{3, true, 1, false}, Case{5, false, -1, true}}) {
        SCOPED_TRACE(c.star);
        if (!Open()) SetUp();
        Press(c.star);
        for (int star = 1; star <= 5; ++star) EXPECT_EQ(Lit(star), star <= c.star) << star;
        Release(c.star);
        game.RunFrames(1);
        EXPECT_NE(std::find(game.Events().begin(), game.Events().end(), "EV_RateStar" + std::to_string(c.star)), game.Events().end());
        EXPECT_EQ(game.Find("CommentUser") != nullptr, c.commentAsked);
        EXPECT_EQ(game.Find("ButtonSend") != nullptr, c.commentAsked);
        EXPECT_EQ(Open(), c.commentAsked);
        // The fallback is 1, so the low rating passes with 1 stored or with no key at all, while
        // -1 has to come from the save.
        EXPECT_EQ(game.Prefs().GetInt(Var::COUNT_RATE, 1), c.countRate);
        EXPECT_EQ(Var::countRate, c.countRate);
        std::vector<std::string> opened = game.System().openedUrls();
        std::string page = BuildSettings{}.storeBaseUrl + "/store/apps/details?id=com.droprace.game";
        // The whole list is compared: empty after three stars, exactly one page after five.
        EXPECT_EQ(opened, c.storeOpened ? std::vector<std::string>{page} : std::vector<std::string>{});
    }
}

TEST_F(RatingDialogTest, PressingALowerStarLeavesTheHigherOnesAsTheyWere) {
    Press(3);
    Release(3);
    // Going from 3 down to 2 must not clear star 3; star 4 was not reached by either press.
    Press(2);
    EXPECT_TRUE(Lit(1) && Lit(2) && Lit(3));
    EXPECT_FALSE(Lit(4));
}

// Sending keeps the words on the device, one JSON object a line, and the dialog is done with.
TEST_F(RatingDialogTest, SendKeepsTheCommentInTheDataFolder) {
    Press(2);
    Release(2);
    ASSERT_TRUE(game.Tap("CommentUser"));
    // Quotes and a backslash need escaping in JSON, so they come back intact only if the writer
    // escapes them.
    game.Find("CommentUser")->GetComponent<InputField>()->SetText("Too \"fast\" for me\\");
    ASSERT_TRUE(game.Tap("ButtonSend"));
    game.RunFrames(1);
    EXPECT_FALSE(Open());
    std::vector<nlohmann::json> lines = Feedback();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["stars"], 2);
    EXPECT_EQ(lines[0]["text"], "Too \"fast\" for me\\");
    // The time itself varies, so only its length is compared: 20 characters.
    EXPECT_EQ(lines[0]["time"].get<std::string>().size(), std::string("2024-01-01T00:00:00Z").size());
    EXPECT_EQ(game.Prefs().GetInt(Var::COUNT_RATE, 1), -1) << "a player who wrote to us is not asked again";
}

TEST_F(RatingDialogTest, NoThanksIsForGoodTheCrossOnlyForNow) {
    struct Case {
        const char* button;
        int countRate;
    };
    // The cross goes first because a -1 saved by the other button would remain in the shared
    // preferences. It closes the dialog, so the second case runs SetUp again.
    for (const Case& c : {Case{"ButtonCloseRate", 1}, Case{"ButtonNoThanks", -1}}) {
        SCOPED_TRACE(c.button);
        if (!Open()) SetUp();
        ASSERT_TRUE(game.Tap(c.button));
        game.RunFrames(1);
        EXPECT_FALSE(Open());
        EXPECT_EQ(game.Prefs().GetInt(Var::COUNT_RATE, 1), c.countRate);
        EXPECT_TRUE(Feedback().empty());
    }
}

}  // namespace
