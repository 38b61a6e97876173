/*
 * Taps the settings switches or calls the sound controller directly, then counts entries in the
 * recorded audio log to learn what was played or stopped. The state of a switch is read both from
 * its picture and from the preferences. Open has to run before a switch is tapped or its picture
 * read. A restart begins a new log, so counts taken after it cover the new launch alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/audio/RecordingAudio.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "shell/ControllerSound.h"
#include "shell/Options.h"
#include "support/GameHarness.h"

namespace {

// The settings panel of the real Game scene, opened from the start menu as a player would.
class SoundTest : public ::testing::Test {
protected:
    // Called by the tests rather than from SetUp, since one opens the panel a second time after a
    // restart and another works without it.
    void Open() {
        game.LoadGame();
        game.RunSeconds(1.1);
        ASSERT_TRUE(game.Tap("ButtonSettings"));
        game.RunFrames(1);
        ASSERT_NE(game.Find("PanelSettings"), nullptr);
    }
    int Count(const std::string& entry) const {
        const auto& log = game.Audio().log();
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }
    // What the switch picture shows: 0 off, 1 on.
    int Shown(const char* button) const {
        const Options* options = game.Find("PanelSettings")->GetComponentInChildren<Options>();
        // Each switch's picture is the one inside its button.
        const Image* picture = std::string(button) == "ButtonSound" ? options->imgSound.get() : options->imgMusic.get();
        // Confirms that the picture about to be read really sits in the named button.
        EXPECT_EQ(&picture->transform().parent()->gameObject(), game.Find(button));
        return picture->sprite == options->Switch[1] ? 1 : 0;
    }

    // Mutable because Count is const while the harness's Audio() is not.
    mutable GameHarness game;
};

TEST_F(SoundTest, FreshInstallPlaysMusicAndShowsBothSwitchesOn) {
    Open();
    EXPECT_EQ(Count("play fon"), 1);
    EXPECT_EQ(Shown("ButtonSound"), 1);
    EXPECT_EQ(Shown("ButtonMusic"), 1);
}

TEST_F(SoundTest, TurningSoundOffClicksOnceThenSilencesEffectsButNotMusic) {
    Open();
    // Clicks logged on the way to the panel are taken as the baseline.
    int clicks = Count("play click");
    ASSERT_TRUE(game.Tap("ButtonSound"));
    EXPECT_EQ(Count("play click"), clicks + 1) << "the press that turns it off is heard";
    EXPECT_EQ(Shown("ButtonSound"), 0);
    // The fallback is the opposite of the expected value, so a key that was never saved fails the
    // check.
    EXPECT_EQ(game.Prefs().GetInt("sound", 1), 0);
    ControllerSound::instance->PlayClick();
    ControllerSound::instance->PlayTick();
    ControllerSound::instance->PlayGift();
    EXPECT_EQ(Count("play click"), clicks + 1);
    EXPECT_EQ(Count("play tick"), 0);
    EXPECT_EQ(Count("play gift"), 0);
    EXPECT_EQ(Count("stop fon"), 0);
    ASSERT_TRUE(game.Tap("ButtonSound"));
    EXPECT_EQ(Count("play click"), clicks + 1) << "the press that turns it on is silent";
    EXPECT_EQ(game.Prefs().GetInt("sound", 0), 1);
}

TEST_F(SoundTest, MusicSwitchStopsAtOnceAndRestartsFromTheBeginning) {
    Open();
    ASSERT_TRUE(game.Tap("ButtonMusic"));
    EXPECT_EQ(Count("stop fon"), 1);
    EXPECT_EQ(game.Prefs().GetInt("music", 1), 0);
    EXPECT_EQ(Shown("ButtonMusic"), 0);
    ASSERT_TRUE(game.Tap("ButtonMusic"));
    // One play from the launch and one from switching back on.
    EXPECT_EQ(Count("play fon"), 2);
    EXPECT_EQ(game.Prefs().GetInt("music", 0), 1);
}

TEST_F(SoundTest, SwitchesSurviveTheNextLaunch) {
    Open();
    ASSERT_TRUE(game.Tap("ButtonSound"));
    ASSERT_TRUE(game.Tap("ButtonMusic"));
    // Keeps the save but replaces the audio log, so the zero below speaks for the second launch
    // only.
    game.Restart();
    Open();
    EXPECT_EQ(Count("play fon"), 0) << "music stays off";
    EXPECT_EQ(Shown("ButtonSound"), 0);
    EXPECT_EQ(Shown("ButtonMusic"), 0);
}

TEST_F(SoundTest, StopTickWithSoundOffLetsARunningTickPlayOut) {
    game.LoadGame();
    ControllerSound::instance->PlayTick();
    // The tick has to start while sound is on; this switches it off, and StopTick must then log no
    // stop.
    ControllerSound::instance->SoundSwitch();
    ControllerSound::instance->StopTick();
    EXPECT_EQ(Count("stop tick"), 0);
}

}  // namespace
