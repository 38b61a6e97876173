/*
 * Checks a round's feedback through two records: the lines in the recording audio log and the
 * objects alive in the scene. The tests launch and start a round, provoke an event such as a drop
 * or a finish, then count matching log lines and object names. The log grows until ClearLog, so a
 * test that wants just the new sounds clears it or subtracts an earlier count.
 */
#include "screens/RoundFixture.h"

#include "platform/audio/RecordingAudio.h"
#include "platform/graphics/MeshRenderer.h"
#include "race/CameraShake.h"
#include "race/RacerFeedback.h"
#include "shell/ControllerSound.h"

namespace {

// What a player hears and sees around the rules: drops, landings, the countdown, the results and
// the coins, all silent with the sound switched off.
class FeedbackTest : public RoundFixture {
protected:
    int Count(const std::string& entry) {
        const auto& log = game.Audio().log();
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }
    int Objects(const std::string& name) {
        int found = 0;
        // Objects marked for destruction can still be in the list, so they are left out; otherwise
        // a burst that is already over would be counted.
        for (const auto& object : game.runtime().objects()) found += !object->pendingDestroy && object->name == name;
        return found;
    }
    // Drops the player through a hole of the platform it stands on, from above it.
    void DropThroughAHole() {
        // The score doubles as the index of the platform under the ball: at score 0 this takes the
        // first hole of platform 0, and passing through it makes the score 1.
        Transform& hole = ControllerLvl::instance->targetArray[static_cast<size_t>(Player::instance->currentScore)][0]->transform();
        Player::instance->transform().SetPosition(hole.position() + Vec3{0.0f, 0.2f, 0.0f});
        Player::instance->GetComponent<Rigidbody>()->SetVelocity({0.0f, -2.0f, 0.0f});
    }
};

TEST_F(FeedbackTest, ADropBurstsAndWhistlesThenTheLandingThudsSquashesAndShakes) {
    Launch(1);
    StartRace();
    game.Audio().ClearLog();
    DropThroughAHole();
    ASSERT_TRUE(game.RunUntil([] { return Player::instance->currentScore == 1; }, 2.0));
    game.RunFrames(1);
    EXPECT_EQ(Count("play drop"), 1);
    EXPECT_EQ(Objects("DropBurst"), 1);
    auto* shake = game.Find("Main Camera")->GetComponent<CameraShake>();
    const MeshRenderer* look = Player::instance->GetComponent<MeshRenderer>();
    bool squashed = false;
    bool shaken = false;
    // Squash and shake are short, so the wait samples them on each check and keeps what it saw;
    // looking just once at the end could miss them.
    ASSERT_TRUE(game.RunUntil(
        [&] {
            squashed = squashed || look->squash.y < 0.9f;
            shaken = shaken || shake->shaking();
            return Count("play land") > 0;
        },
        3.0));
    game.RunFrames(1);
    // The extra frame above covers an effect that starts one frame after the landing sound, which
    // is why the current state counts as well as the kept one.
    EXPECT_TRUE(look->squash.y < 0.9f || squashed) << "the ball flattens as it lands";
    EXPECT_TRUE(shake->shaking() || shaken) << "a four-unit fall is a hard landing";
    game.RunSeconds(1.0);
    EXPECT_EQ(Objects("DropBurst"), 0) << "the bits are gone";
    EXPECT_NEAR(look->squash.y, 1.0f, 0.02f) << "and the ball is round again, but for a bounce";
}

TEST_F(FeedbackTest, TheCountdownBeepsThriceThenSoundsGo) {
    Launch(1);
    TapStart();
    ASSERT_TRUE(game.RunUntil([] { return ControllerLvl::isGame; }, 10.0));
    EXPECT_EQ(Count("play beep"), 3);
    EXPECT_EQ(Count("play go"), 1);
    const auto& log = game.Audio().log();
    // base() of a reverse iterator points one past the element found. If the last beep is entry 4,
    // the right side is 5, and "play go" must be entry 5.
    EXPECT_EQ(std::find(log.begin(), log.end(), "play go") - log.begin(),
              std::find(log.rbegin(), log.rend(), "play beep").base() - log.begin())
        << "go comes right after the last beep";
}

TEST_F(FeedbackTest, AWinRainsConfettiWithAFanfareAndOtherPlacesSoundSoft) {
    struct Case {
        int place;
        const char* sound;
        int confetti;
    };
    for (const Case& c : {Case{0, "play win", 1}, Case{2, "play lose", 0}}) {
        SCOPED_TRACE(c.place);
        game.Reinstall(5);
        Launch(1);
        StartRace();
        FinishAt(c.place);
        EXPECT_EQ(Count(c.sound), 1);
        EXPECT_EQ(Objects("Confetti"), c.confetti);
    }
}

TEST_F(FeedbackTest, ThePaidRewardFliesIntoThePurseCoinByCoin) {
    Launch(1, 10);
    StartRace();
    FinishAt(1);
    game.RunSeconds(1.2);
    // Ticks may already have sounded while the results were shown, so the coins' ticks are
    // measured as a difference.
    int ticks = Count("play tick");
    ASSERT_TRUE(game.Tap("ButtonGet"));
    game.RunFrames(2);
    int flying = Objects("FlyingCoin");
    EXPECT_GE(flying, 3);
    game.RunSeconds(2.0);
    EXPECT_EQ(Objects("FlyingCoin"), 0);
    EXPECT_EQ(Count("play tick") - ticks, flying) << "a tick as each coin lands";
    // The purse began at 10 and place index 1 pays 15, giving 25.
    EXPECT_EQ(SavedPurse(), 10 + 15);
}

TEST_F(FeedbackTest, WithSoundOffTheRaceAndTheResultsAreSilent) {
    // The setting is stored before Launch so that it is in place when the game loads.
    game.Prefs().SetInt("sound", 0);
    Launch(1);
    StartRace();
    DropThroughAHole();
    ASSERT_TRUE(game.RunUntil([] { return Player::instance->currentScore == 1; }, 2.0));
    game.RunSeconds(1.5);
    FinishAt(0);
    game.RunSeconds(1.2);
    ASSERT_TRUE(game.Tap("ButtonGet"));
    game.RunSeconds(1.5);
    for (const char* effect : {"drop", "land", "bump", "beep", "go", "win", "lose", "tick"}) {
        EXPECT_EQ(Count(std::string("play ") + effect), 0) << effect;
    }
}

}  // namespace
