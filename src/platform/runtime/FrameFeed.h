#pragma once

#include <cstdint>
#include <optional>

// Frames whose lengths come from a recording instead of a clock.
class FrameFeed {
public:
    virtual ~FrameFeed() = default;
    // The next frame's length in game seconds, once what comes before that frame is done; nothing
    // when the recording is played out.
    virtual std::optional<double> NextFrame() = 0;
    // After each frame; false ends the run there.
    virtual bool FrameDone() = 0;
    // Back to before the recording's first frame: a frame cannot be undone, only played up to again.
    virtual void Restart() = 0;
    // Frames played since the start.
    virtual std::int64_t played() const = 0;
};
