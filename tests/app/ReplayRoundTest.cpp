#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "autoplay/AutoPlayer.h"
#include "content/ReplayPlayback.h"
#include "platform/app/FedLoop.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/replay/ReplayCodec.h"
#include "platform/replay/ReplayFolder.h"
#include "platform/system/RecordingSystem.h"
#include "platform/runtime/Runtime.h"
#include "race/ControllerLvl.h"
#include "replay/ReplayPlayer.h"
#include "replay/RoundRecorder.h"
#include "support/GameHarness.h"

namespace {

enum class StartWith { Tap, Keys };

// A person's round in a window: Start tapped between frames or pressed by Enter (the focus ring
// presses it from its update, among the others), frames of uneven length (now and then a late
// one), and a stick that wanders as a thumb does.
Replay PlayedByHand(std::uint32_t seed, int countGame, StartWith start = StartWith::Tap) {
    GameHarness game(seed);
    game.Prefs().SetInt("countGame", countGame);
    game.LoadGame();
    game.RunSeconds(0.7);
    if (start == StartWith::Tap) {
        EXPECT_TRUE(game.Tap("ButtonStart"));
    } else {
        game.runtime().keys().Set(KeyCode::Submit, true);
        game.runtime().keys().Set(KeyCode::Submit, false);
    }
    for (int frame = 0; frame < 900; ++frame) {
        double t = frame / 60.0;
        game.HoldJoystick({static_cast<float>(std::sin(t * 1.3)), static_cast<float>(std::cos(t * 0.9))});
        game.runtime().Frame(frame % 41 == 0 ? 0.034f : 0.0163f + 0.0007f * static_cast<float>(frame % 3));
    }
    EXPECT_TRUE(ControllerLvl::isGame || RoundRecorder::instance->replay().finished);
    return RoundRecorder::instance->replay();
}

// The verdict and the player's frames, played in a fresh game of the replay's own.
int PlayBack(Replay replay, std::int64_t* diverged = nullptr) {
    AppContext app(PlaybackBackends(replay, true, std::nullopt), replay.start.seed);
    ReplayPlayer* player = StartPlayback(app, std::move(replay));
    RunFed(app.runtime(), *player);
    if (diverged != nullptr) *diverged = player->divergedAt().value_or(-1);
    return PlaybackVerdict(*player);
}

}  // namespace

TEST(ReplayRound, APersonsRoundInAWindowPlaysBackBitForBit) {
    struct Case { std::uint32_t seed; int countGame; StartWith start; Replay::StartPress kept; };
    for (const Case& c : {Case{4, 0, StartWith::Tap, Replay::StartPress::BeforeFrame},
                          Case{17, 3, StartWith::Tap, Replay::StartPress::BeforeFrame},
                          Case{30, 7, StartWith::Tap, Replay::StartPress::BeforeFrame},
                          Case{4, 0, StartWith::Keys, Replay::StartPress::ByKeys},
                          Case{17, 3, StartWith::Keys, Replay::StartPress::ByKeys}}) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << ", countGame " << c.countGame << ", keys "
                                        << (c.start == StartWith::Keys));
        Replay replay = PlayedByHand(c.seed, c.countGame, c.start);
        ASSERT_EQ(replay.startPress, c.kept);
        ASSERT_GT(replay.sticks.size(), 300u);
        std::int64_t diverged = 0;
        EXPECT_EQ(PlayBack(replay, &diverged), 0);
        EXPECT_EQ(diverged, -1);
    }
}

TEST(ReplayRound, AStickChangedHalfwayDivergesThere) {
    Replay replay = PlayedByHand(17, 3);
    std::int64_t firstRaceFrame = static_cast<std::int64_t>(replay.frameTicks.size() - replay.sticks.size());
    for (size_t i = 400; i < replay.sticks.size(); ++i) replay.sticks[i] = {127, 0};
    std::int64_t diverged = -1;
    EXPECT_EQ(PlayBack(replay, &diverged), 1);
    // The changed stick acts from its frame on, not before.
    EXPECT_GE(diverged, firstRaceFrame + 400);
    EXPECT_LT(diverged, firstRaceFrame + 460);
}

// The bot gives up on a round that has not ended in time; the replay it keeps plays back to there.
TEST(ReplayRound, AStuckRoundKeepsAReplayThatPlaysBack) {
    TempDir dir;
    ReplayFolder folder(dir / "replays", "1.0.0", "build");
    std::optional<Replay> kept;
    {
        GameHarness game(12);
        game.Prefs().SetInt("countGame", 4);
        game.runtime().services().Set<ReplayFolder>(&folder);
        AutoPlayer* bot = AutoPlayer::Spawn(1, game.System());
        bot->roundLimit = 9.0;
        bool stuck = false;
        bot->onStuck = [&stuck] { stuck = true; };
        game.LoadGame();
        ASSERT_TRUE(game.RunUntil([&stuck] { return stuck; }, 25.0));
        for (const auto& entry : std::filesystem::directory_iterator(dir / "replays")) {
            if (entry.path().filename().string().rfind("stuck-", 0) == 0) {
                kept = std::get<Replay>(replay_codec::Decode(*ReadReplayFile(entry.path())));
            }
        }
    }
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->finished);
    EXPECT_EQ(kept->startPress, Replay::StartPress::InUpdate);
    EXPECT_GT(kept->sticks.size(), 30u);
    EXPECT_EQ(PlayBack(*kept), 0);
}

// A step back in the window plays the round again from its start in the same game.
TEST(ReplayRound, PlayedAgainFromItsStartTheRoundIsTheSame) {
    Replay replay = PlayedByHand(30, 7);
    AppContext app(PlaybackBackends(replay, true, std::nullopt), replay.start.seed);
    ReplayPlayer* player = StartPlayback(app, replay);
    for (int frame = 0; frame < 700; ++frame) {
        app.runtime().Frame(static_cast<float>(*player->NextFrame()));
        ASSERT_TRUE(player->FrameDone());
    }
    player->Restart();
    RunFed(app.runtime(), *player);
    EXPECT_EQ(PlaybackVerdict(*player), 0);
    EXPECT_FALSE(player->divergedAt());
}
