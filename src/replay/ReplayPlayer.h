#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/runtime/FrameFeed.h"
#include "platform/replay/Replay.h"
#include "platform/runtime/Component.h"

// Plays a recorded round again: the frames at their recorded lengths, Start pressed where it was,
// the recorded stick through the round's recorder, and after every frame the racers' positions
// held against the recording.
class ReplayPlayer : public Component, public FrameFeed {
public:
    // Frames a round cut short (a crash, a stuck round) plays past its tape, at its last frame's
    // length and stick, so that what came next happens again.
    static constexpr std::int64_t kOverrunFrames = 60;

    // On an object that outlives the scene load, which it asks for, the runtime put back as it
    // was before the recorded round's first frame.
    static ReplayPlayer* Spawn(Replay replay);
    ~ReplayPlayer() override;

    void Update() override;
    std::optional<double> NextFrame() override;
    bool FrameDone() override;
    void Restart() override { Begin(); }
    std::int64_t played() const override { return frame_; }

    // The first frame, from the scene's load, at which the positions differed; none so far.
    std::optional<std::int64_t> divergedAt() const { return divergedAt_; }
    // The round line the replay ended with; empty for a round that did not finish.
    std::string playedLine() const;
    // The finished round's line matched the recorded one, or the round was not finished.
    bool sameEnd() const;
    const Replay& replay() const { return replay_; }

private:
    // The saved values, the runtime's clock and random engine as the round found them, and its scene loading.
    void Begin();
    void PressStart();

    Replay replay_;
    std::int64_t frame_ = 0;
    std::optional<std::int64_t> divergedAt_;
};
