/*
 * Checks the sound clips by measuring their samples: length, loudness, repeatability, quiet ends,
 * the music's loop seam and relative pitch. The clip table drives the checks shared by many clips,
 * while the music and pitch tests make their clips directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/SoundClips.h"
#include "platform/audio/ClipMeasures.h"

namespace {

struct Case {
    const char* name;
    std::function<AudioClipPtr()> make;
    double minSeconds;
    double maxSeconds;
};

// Each name must equal the clip's own name, and the fade test leaves the music out by the name
// "fon", so a rename has to be made there too.
const Case kClips[] = {
    {"click", SoundClips::Click, 0.02, 0.06},
    {"tick", SoundClips::Tick, 0.04, 0.08},
    {"gift", SoundClips::Gift, 0.7, 1.3},
    {"fon", SoundClips::Music, 8.0, 16.0},
    {"drop", SoundClips::Drop, 0.2, 0.4},
    {"land", SoundClips::Land, 0.08, 0.2},
    {"bump", SoundClips::Bump, 0.04, 0.1},
    {"win", SoundClips::Win, 1.0, 1.6},
    {"lose", SoundClips::Lose, 0.6, 1.2},
    {"beep", SoundClips::Beep, 0.1, 0.2},
    {"go", SoundClips::Go, 0.3, 0.6},
};

TEST(SoundClips, EachIsAudibleWithinItsLengthAndBelowClipping) {
    for (const Case& c : kClips) {
        SCOPED_TRACE(c.name);
        AudioClipPtr clip = c.make();
        EXPECT_EQ(clip->name, c.name);
        EXPECT_GE(clip->length(), c.minSeconds);
        EXPECT_LE(clip->length(), c.maxSeconds);
        // The peak must lie between 6553 and 29490, both excluded, out of a full scale of 32767.
        EXPECT_LT(Peak(*clip), static_cast<int>(0.9 * 32767));
        EXPECT_GT(Peak(*clip), static_cast<int>(0.2 * 32767));
    }
}

TEST(SoundClips, AreTheSameEveryTime) {
    for (const Case& c : kClips) {
        SCOPED_TRACE(c.name);
        // Two separate calls are compared, so a clip that drew on changing state would differ
        // here.
        EXPECT_EQ(c.make()->samples(), c.make()->samples());
    }
}

TEST(SoundClips, MusicLoopsWithoutAClickAndUsesBothSides) {
    AudioClipPtr music = SoundClips::Music();
    ASSERT_EQ(music->channels(), 2);
    for (int side : {0, 1}) {
        SCOPED_TRACE(side);
        // The jump from the last frame back to the first may be no larger than a step the wave
        // already makes near its end; the next check also caps it at 5% of full scale.
        EXPECT_LE(SeamJump(*music, side), SteepestStepBeforeEnd(*music, side));
        EXPECT_LT(SeamJump(*music, side), static_cast<int>(0.05 * 32767));
    }
    double difference = 0.0;
    double sum = 0.0;
    for (std::size_t frame = 0; frame < music->frames(); ++frame) {
        difference += std::abs(Sample(*music, frame, 0) - Sample(*music, frame, 1));
        sum += std::abs(Sample(*music, frame, 0) + Sample(*music, frame, 1));
    }
    // Identical sides would give a difference of 0 and so a ratio of 0.
    EXPECT_GT(difference / sum, 0.05);
}

// The one-shots end in silence, so cutting them short at any volume makes no click.
TEST(SoundClips, EffectsFadeOutToSilence) {
    for (const Case& c : kClips) {
        if (std::string(c.name) == "fon") continue;
        SCOPED_TRACE(c.name);
        AudioClipPtr clip = c.make();
        for (int side : {0, 1}) EXPECT_LT(std::abs(Sample(*clip, clip->frames() - 1, side)), 100);
        for (int side : {0, 1}) EXPECT_LT(std::abs(Sample(*clip, 0, side)), 100);
    }
}

// Upward crossings a second over a stretch of the clip: its pitch, roughly.
double CrossingsPerSecond(const AudioClip& clip, double from, double to) {
    auto first = static_cast<std::size_t>(from * AudioClip::kSampleRate);
    auto last = static_cast<std::size_t>(to * AudioClip::kSampleRate);
    int crossings = 0;
    // Starts one frame late because each step also reads the frame before it.
    for (std::size_t frame = first + 1; frame < last; ++frame) {
        // Only the step from below zero to zero or above counts, so a full wave counts once: -3,
        // 0, 5 is one crossing.
        if (Sample(clip, frame - 1, 0) < 0 && Sample(clip, frame, 0) >= 0) ++crossings;
    }
    // For example, 30 crossings between 0.14 and 0.2 s give about 500 a second.
    return crossings / (to - from);
}

TEST(SoundClips, TheDropRisesTheCountdownEndsHigherAndTheLossFalls) {
    AudioClipPtr drop = SoundClips::Drop();
    // The stretches stay inside the shortest lengths the table allows, such as 0.2 s for the drop
    // and 0.6 s for the loss.
    EXPECT_GT(CrossingsPerSecond(*drop, 0.14, 0.2), 1.2 * CrossingsPerSecond(*drop, 0.0, 0.06));
    EXPECT_GT(CrossingsPerSecond(*SoundClips::Go(), 0.0, 0.1), CrossingsPerSecond(*SoundClips::Beep(), 0.0, 0.08));
    AudioClipPtr lose = SoundClips::Lose();
    EXPECT_LT(CrossingsPerSecond(*lose, 0.42, 0.55), CrossingsPerSecond(*lose, 0.02, 0.15));
}

}  // namespace
