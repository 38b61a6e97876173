/*
 * Steps single tweens at 60 frames a second and checks their values, callbacks and handles at
 * known frames. A tween goes from a delay, if it has one, through its loops to its end, or is
 * killed earlier by its handle, by its target or by the target's destruction. IsActive tells
 * whether the handle still refers to a live tween, and IsPlaying is false while a delay runs. Many
 * tweens write to locals of a loop body, so they must have ended before the body does. The last
 * test runs without a tween manager.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TweenFixture.h"
#include "platform/runtime/Log.h"

namespace {

using TweenTimingTest = TweenFixture;

TEST_F(TweenTimingTest, LinearFloatIsHalfwayAtHalfTimeAndLandsExactlyOnItsEnd) {
    float value = 0.1f;
    int completions = 0;
    float valueSeenByComplete = 0.0f;
    Tween tween = FloatTo(value, 0.7f, 1.0f).OnComplete([&] {
        ++completions;
        valueSeenByComplete = value;
    });
    RunFrames(30);
    EXPECT_NEAR(value, 0.4f, 1e-5f);
    EXPECT_TRUE(tween.IsPlaying());
    // Frame 59 must still be short of the end, so that frame 60 alone lands on it.
    RunFrames(29);
    EXPECT_LT(value, 0.7f);
    EXPECT_EQ(completions, 0);
    RunFrames(1);
    EXPECT_EQ(value, 0.7f);
    // The end value is written before OnComplete runs, so the callback can rely on it.
    EXPECT_EQ(valueSeenByComplete, 0.7f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
    RunFrames(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(manager.Count(), 0u);
}

TEST_F(TweenTimingTest, EaseShapesTheValueAndDefaultsToOutQuad) {
    struct Case {
        std::optional<Ease> ease;
        float atQuarter;
    };
    // With no ease set, a quarter of the time gives 1 - 0.75 * 0.75 = 0.4375, which is OutQuad.
    for (const Case& c : {Case{std::nullopt, 0.4375f}, {Ease::Linear, 0.25f}, {Ease::InCubic, 0.015625f}}) {
        SCOPED_TRACE(c.ease ? static_cast<int>(*c.ease) : -1);
        float value = 0.0f;
        Tween tween = Tweens::To<float>([&value] { return value; }, [&value](float next) { value = next; }, 1.0f, 1.0f);
        if (c.ease) tween.SetEase(*c.ease);
        RunFrames(15);
        EXPECT_NEAR(value, c.atQuarter, 1e-5f);
        // The tween still has 45 frames to go and holds `value` by reference, so it has to end
        // before the variable goes out of scope.
        tween.Kill();
    }
}

TEST_F(TweenTimingTest, IntTweenReadsItsStartWhenItsDelayIsOverAndShowsWholeNumbers) {
    int counter = 10;
    std::vector<int> seen;
    Tweens::To<int>([&counter] { return counter; },
                    [&](int next) {
                        counter = next;
                        seen.push_back(next);
                    },
                    53, 1.0f)
        .SetDelay(0.5f)
        .SetEase(Ease::Linear);
    RunFrames(15);
    EXPECT_TRUE(seen.empty()) << "nothing is written during the delay";
    // Changed halfway through the delay. A start read when the tween was made would be 10, not 50.
    counter = 50;
    RunFrames(15);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.back(), 50) << "the start is the value when the delay ends";
    // The value climbs by 3 over 60 frames. Rounding up or down is accepted, but not being off by
    // a whole number or more.
    for (int frame = 1; frame <= 60; ++frame) {
        runtime.Frame(kFrame);
        float exact = 50.0f + 3.0f * static_cast<float>(frame) / 60.0f;
        ASSERT_LT(std::fabs(static_cast<float>(counter) - exact), 1.0f) << "frame " << frame;
    }
    EXPECT_EQ(counter, 53);
}

TEST_F(TweenTimingTest, ColourBlendsEveryChannel) {
    Color tint{1.0f, 0.0f, 0.5f, 1.0f};
    Tweens::To([&tint] { return tint; }, [&tint](Color next) { tint = next; }, Color{0.0f, 1.0f, 0.5f, 0.0f}, 1.0f)
        .SetEase(Ease::Linear);
    RunFrames(15);
    // At a quarter of the time each channel has covered a quarter of its own distance, so red
    // falls from 1 to 0.75, while blue, with equal ends, stays put.
    EXPECT_NEAR(tint.r, 0.75f, 1e-5f);
    EXPECT_NEAR(tint.g, 0.25f, 1e-5f);
    EXPECT_NEAR(tint.b, 0.5f, 1e-5f);
    EXPECT_NEAR(tint.a, 0.75f, 1e-5f);
    RunFrames(45);
    EXPECT_EQ(tint, (Color{0.0f, 1.0f, 0.5f, 0.0f}));
}

TEST_F(TweenTimingTest, DelayHoldsTheTweenBack) {
    float value = 0.0f;
    int updates = 0;
    Tween tween = FloatTo(value, 1.0f, 1.0f).SetDelay(0.5f).OnUpdate([&] { ++updates; });
    // One frame before the 30-frame delay is over. The tween is alive but has neither updated nor
    // begun to play.
    RunFrames(29);
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    // Frame 60 is 1 s, of which 0.5 s was delay, so the tween is half done.
    RunFrames(31);
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    EXPECT_TRUE(tween.IsPlaying());
    RunFrames(30);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTimingTest, LoopsRestartGoBackAndForthOrAddUp) {
    struct Case {
        LoopType type;
        int loops;
        std::vector<std::pair<int, float>> valueAtFrame;
        int completeFrame;
    };
    // On a loop boundary Restart already shows the start of the next loop, so frame 60 gives 0,
    // but the last loop ends on 1. An even number of Yoyo loops ends at the start. Incremental
    // goes on from the last end, so frame 90 gives 1.5. In the endless case 6045 frames are 100
    // loops and 45 frames, hence 0.75.
    for (const Case& c : {Case{LoopType::Restart, 2, {{30, 0.5f}, {60, 0.0f}, {90, 0.5f}, {120, 1.0f}}, 120},
                          {LoopType::Yoyo, 2, {{45, 0.75f}, {60, 1.0f}, {75, 0.75f}, {120, 0.0f}}, 120},
                          {LoopType::Yoyo, 3, {{75, 0.75f}, {150, 0.5f}, {180, 1.0f}}, 180},
                          {LoopType::Incremental, 3, {{30, 0.5f}, {90, 1.5f}, {180, 3.0f}}, 180},
                          {LoopType::Restart, -1, {{15, 0.25f}, {615, 0.25f}, {6045, 0.75f}}, -1},
                          {LoopType::Yoyo, -1, {{615, 0.25f}, {675, 0.75f}}, -1}}) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        float value = 0.0f;
        int completions = 0;
        std::int64_t completedAt = -1;
        // The frame count runs on from case to case, so completion is measured from here.
        std::int64_t startFrame = Time::frameCount();
        int frame = 0;
        Tween tween = FloatTo(value, 1.0f, 1.0f).SetLoops(c.loops, c.type).OnComplete([&] {
            ++completions;
            completedAt = Time::frameCount() - startFrame;
        });
        for (const auto& [checkFrame, expected] : c.valueAtFrame) {
            // `frame` carries over between checks, so each case must list its frames in rising
            // order.
            for (; frame < checkFrame; ++frame) runtime.Frame(kFrame);
            EXPECT_NEAR(value, expected, 1e-4f) << "frame " << checkFrame;
        }
        // Runs past the end, where a second completion would be counted.
        RunFrames(60);
        EXPECT_EQ(completedAt, c.completeFrame);
        EXPECT_EQ(completions, c.completeFrame < 0 ? 0 : 1);
        EXPECT_EQ(tween.IsActive(), c.completeFrame < 0);
        tween.Kill();
    }
}

TEST_F(TweenTimingTest, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
    struct Case {
        bool complete;
        LoopType type;
        int loops;
        float expected;
    };
    // Completing goes to where the tween would have ended: two Yoyo loops end at 0. An endless
    // tween has no end, so it finishes its current loop. At frame 135 that is the third, which for
    // Incremental ends at 3.
    for (const Case& c : {Case{false, LoopType::Restart, 1, 0.25f},
                          {true, LoopType::Restart, 1, 1.0f},
                          {true, LoopType::Yoyo, 2, 0.0f},
                          {true, LoopType::Restart, -1, 1.0f},
                          {true, LoopType::Incremental, -1, 3.0f}}) {
        SCOPED_TRACE(testing::Message() << c.complete << " " << static_cast<int>(c.type) << " " << c.loops);
        float value = 0.0f;
        int completions = 0;
        Tween tween = FloatTo(value, 1.0f, 1.0f).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        // An endless tween is in its third loop here.
        RunFrames(c.loops < 0 ? 135 : 15);
        tween.Kill(c.complete);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_NEAR(value, c.expected, 1e-5f);
        RunFrames(30);
        EXPECT_NEAR(value, c.expected, 1e-5f) << "a killed tween stays still";
        EXPECT_EQ(completions, c.complete ? 1 : 0);
    }
}

TEST_F(TweenTimingTest, KillByTargetEndsOnlyThatTargetsTweens) {
    GameObject* box = GameObject::Create("box");
    GameObject* other = GameObject::Create("other");
    Tween move = Tweens::LocalMove(box->transform(), {1.0f, 0.0f, 0.0f}, 1.0f);
    Tween scale = Tweens::Scale(box->transform(), 2.0f, 1.0f);
    Tween kept = Tweens::Scale(other->transform(), 2.0f, 1.0f);
    RunFrames(10);
    // The target is the object, though the tweens were made on its transform. Kill returns how
    // many it ended, so a second call finds none.
    EXPECT_EQ(Tweens::Kill(box, true), 2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_TRUE(kept.IsActive());
    EXPECT_EQ(box->transform().localPosition(), (Vec3{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(box->transform().localScale(), (Vec3{2.0f, 2.0f, 2.0f}));
    EXPECT_EQ(Tweens::Kill(box), 0);
}

// An empty component, used as a tween target that can be destroyed while its object lives on.
class Probe : public Component {};

TEST_F(TweenTimingTest, TweenEndsSilentlyWhenItsTargetIsDestroyed) {
    struct Case {
        const char* name;
        bool destroyComponent;
        bool inSequence;
    };
    for (const Case& c : {Case{"object", false, false}, {"component", true, false}, {"sequence", false, true}}) {
        SCOPED_TRACE(c.name);
        GameObject* box = GameObject::Create("box");
        Probe* probe = box->AddComponent<Probe>();
        int updates = 0;
        int completions = 0;
        float value = 0.0f;
        Tween moving = Tweens::LocalMove(box->transform(), {5.0f, 0.0f, 0.0f}, 5.0f);
        Tween counting = FloatTo(value, 1.0f, 1.0f).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completions; });
        if (c.inSequence) {
            Sequence sequence = Tweens::NewSequence();
            sequence.Append(counting).SetTarget(box).OnComplete([&] { ++completions; });
            // The handle now refers to the sequence, so the checks below look at the whole and not
            // at its part.
            counting = sequence;
        } else {
            counting.SetTarget(probe);
        }
        RunFrames(10);
        if (c.destroyComponent) {
            Destroy(probe);
        } else {
            Destroy(box);
        }
        // Gives the destruction time to take effect before the update count is taken.
        RunFrames(2);
        int updatesAfterDestroy = updates;
        // By now 72 frames have passed, more than the 60 the tween needed, so one that survived
        // would have completed.
        RunFrames(60);
        EXPECT_EQ(updates, updatesAfterDestroy);
        EXPECT_EQ(completions, 0);
        EXPECT_FALSE(counting.IsActive());
        // Destroying only the probe leaves the transform in place, so its five-second move goes
        // on.
        EXPECT_EQ(moving.IsActive(), c.destroyComponent);
        moving.Kill();
        RunFrames(1);
        EXPECT_EQ(manager.Count(), 0u);
    }
}

TEST_F(TweenTimingTest, CallbacksMayKillCompleteOrStartTweens) {
    float value = 0.0f;
    int completions = 0;
    Tween self;
    // The callback uses `self` by reference and first runs in a later frame, when the handle has
    // been assigned.
    self = FloatTo(value, 1.0f, 1.0f).OnUpdate([&] {
        if (value >= 0.25f) self.Kill();
    }).OnComplete([&] { ++completions; });
    RunFrames(60);
    EXPECT_NEAR(value, 0.25f, 1e-5f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(self.IsActive());

    // Completing from inside an update jumps to the end within that frame and still calls
    // OnComplete once.
    self = FloatTo(value, 2.0f, 1.0f).OnUpdate([&] { self.Complete(); }).OnComplete([&] { ++completions; });
    RunFrames(1);
    EXPECT_EQ(value, 2.0f);
    EXPECT_EQ(completions, 1);

    float chained = 0.0f;
    Tween later;
    // When this ends at frame 30, `later` holds the five-second tween started below. The callback
    // replaces it with one of 30 frames, which ends exactly at frame 60.
    FloatTo(value, 3.0f, 0.5f).OnComplete([&] {
        later.Kill();
        later = FloatTo(chained, 1.0f, 0.5f);
    });
    later = FloatTo(chained, -1.0f, 5.0f);
    RunFrames(60);
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(chained, 1.0f) << "the tween started by OnComplete ran to its end";
    EXPECT_EQ(manager.Count(), 0u);
}

TEST(TweenWithoutManagerTest, MakersLogAndHandBackDeadHandles) {
    Runtime runtime;
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, std::string_view tag, std::string_view message) {
        lines.push_back(std::string(tag) + ": " + std::string(message));
    });
    GameObject* box = GameObject::Create("box");
    Tween shake = Tweens::ShakeScale(box->transform(), 1.0f, 0.5f);
    Sequence sequence = Tweens::NewSequence();
    // Calls on dead handles must do nothing, so the chain needs no checks and the completing kill
    // leaves the scale alone.
    sequence.Append(shake).SetLoops(3).OnComplete([] {});
    shake.Kill(true);
    runtime.Frame(kFrame);
    // The sink writes to the local `lines`, so it is removed before an assertion can leave the
    // test early.
    Log::SetSink({});
    EXPECT_FALSE(shake.IsActive());
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(box->transform().localScale(), (Vec3{1.0f, 1.0f, 1.0f}));
    // One line each from ShakeScale and NewSequence; the calls on the dead handles log nothing.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "tween: no tween manager is running");
}

}  // namespace
