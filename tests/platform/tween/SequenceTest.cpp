/*
 * Builds sequences of tweens, pauses and callbacks and steps them at 60 frames a second. Append
 * places a part at the end of the timeline, Join beside the part appended before it, and Insert at
 * a given time. The tests check when parts run, how loops replay the whole timeline, and what a
 * kill does to parts and callbacks. Notes pair a name with the frame count, so both the time and
 * the order of events can be compared.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "TweenFixture.h"

namespace {

class SequenceTest : public TweenFixture {
protected:
    // A linear tween of `value` that logs the frame it ends on.
    Tween Part(float& value, float end, float duration, std::string name) {
        return FloatTo(value, end, duration).OnComplete([this, name] { Note(name); });
    }
    void Note(const std::string& name) { events.emplace_back(Time::frameCount(), name); }

    std::vector<std::pair<std::int64_t, std::string>> events;
};

TEST_F(SequenceTest, PartsRunAtTheirPlacesOnTheTimeline) {
    float a = 0.0f;
    float b = 0.0f;
    float c = 7.0f;
    float d = 0.0f;
    Sequence sequence = Tweens::NewSequence();
    // Part "a" fills 0 to 1 s and "b" starts with it. The pause moves the end to 1.5 s, where the
    // callback sits and "c" begins, ending at 2.5 s. The inserted "d" runs from 0.25 to 0.75 s.
    sequence.Append(Part(a, 1.0f, 1.0f, "a"))
        .Join(Part(b, 1.0f, 0.5f, "b"))
        .AppendInterval(0.5f)
        .AppendCallback([this] { Note("callback at 1.5"); })
        .Append(Part(c, 8.0f, 1.0f, "c"))
        .Insert(0.25f, Part(d, 1.0f, 0.5f, "d"))
        .InsertCallback(2.0f, [this] { Note("callback at 2"); })
        .OnComplete([this] { Note("sequence"); });

    // At 0.25 s "d" has just reached its place, so it is still exactly 0.
    RunFrames(15);
    EXPECT_NEAR(a, 0.25f, 1e-5f);
    EXPECT_NEAR(b, 0.5f, 1e-5f);
    EXPECT_EQ(d, 0.0f);
    EXPECT_EQ(c, 7.0f) << "a part waits for its place";
    RunFrames(105);
    EXPECT_EQ(a, 1.0f);
    EXPECT_NEAR(c, 7.5f, 1e-5f);
    EXPECT_TRUE(sequence.IsPlaying());
    RunFrames(60);

    // Times become frames at 60 a second, so 2.5 s is frame 150. There the last part reports
    // before the sequence itself.
    std::vector<std::pair<std::int64_t, std::string>> expected = {
        {30, "b"}, {45, "d"}, {60, "a"}, {90, "callback at 1.5"}, {120, "callback at 2"}, {150, "c"}, {150, "sequence"}};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(c, 8.0f);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(manager.Count(), 0u);
}

TEST_F(SequenceTest, LoopsReplayTheTimelineFromItsStartOrBackwards) {
    struct Case {
        LoopType type;
        float atFrame60;
        float atFrame75;
        int calls;
    };
    // A callback runs when the timeline passes it going forwards.
    for (const Case& c : {Case{LoopType::Restart, 0.0f, 0.0f, 3}, {LoopType::Yoyo, 1.0f, 0.5f, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        float value = 0.0f;
        int calls = 0;
        int completions = 0;
        Sequence sequence = Tweens::NewSequence();
        sequence.AppendInterval(0.5f)
            .Append(FloatTo(value, 1.0f, 0.5f))
            .InsertCallback(0.25f, [&] { ++calls; })
            .SetLoops(3, c.type)
            .OnComplete([&] { ++completions; });
        RunFrames(45);
        EXPECT_NEAR(value, 0.5f, 1e-5f);
        RunFrames(15);
        EXPECT_EQ(value, c.atFrame60);
        RunFrames(15);
        EXPECT_NEAR(value, c.atFrame75, 1e-5f);
        RunFrames(30);
        EXPECT_NEAR(value, c.type == LoopType::Restart ? 0.5f : 0.0f, 1e-5f);
        RunFrames(75);
        EXPECT_EQ(value, 1.0f);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(sequence.IsActive());
    }
}

TEST_F(SequenceTest, KillingTheSequenceEndsItsParts) {
    struct Case {
        bool complete;
        float expected;
        int calls;
    };
    for (const Case& c : {Case{false, 0.5f, 0}, {true, 2.0f, 1}}) {
        SCOPED_TRACE(c.complete);
        float value = 0.0f;
        int calls = 0;
        Tween first = FloatTo(value, 1.0f, 1.0f);
        Sequence sequence = Tweens::NewSequence();
        // Both tweens drive the same value one after the other. A plain kill at half a second
        // leaves it at 0.5, while a completing kill takes it through to 2 and runs the callback.
        sequence.Append(first).Append(FloatTo(value, 2.0f, 1.0f)).AppendCallback([&] { ++calls; });
        RunFrames(30);
        sequence.Kill(c.complete);
        EXPECT_FALSE(first.IsActive());
        EXPECT_EQ(value, c.expected);
        // Longer than the 90 frames left on the timeline, so a part that outlived its sequence
        // would show.
        RunFrames(120);
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(manager.Count(), 0u);
    }
}

TEST_F(SequenceTest, ACallbackMayKillItsOwnSequence) {
    float value = 0.0f;
    int completions = 0;
    Sequence stopping = Tweens::NewSequence();
    // The callback holds `stopping` by reference, so the variable must live as long as the
    // sequence can run. Killed at 0.5 s, the value stays at half of 5, and OnComplete is not
    // called.
    stopping.Append(FloatTo(value, 5.0f, 1.0f)).InsertCallback(0.5f, [&] { stopping.Kill(); });
    stopping.OnComplete([&] { ++completions; });
    RunFrames(90);
    EXPECT_FALSE(stopping.IsActive());
    EXPECT_NEAR(value, 2.5f, 1e-4f);
    EXPECT_EQ(completions, 0);
}

}  // namespace
