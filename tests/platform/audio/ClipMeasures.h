#pragma once

#include <algorithm>
#include <cstdlib>

#include "platform/audio/AudioClip.h"

// Measures of a clip's samples that show up as heard faults: clipping, silence, clicks.
inline int Sample(const AudioClip& clip, std::size_t frame, int side) {
    return clip.samples()[frame * static_cast<std::size_t>(clip.channels()) + static_cast<std::size_t>(side)];
}

inline int Peak(const AudioClip& clip) {
    int peak = 0;
    for (std::int16_t sample : clip.samples()) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

// The jump from the last sample back to the first when the clip loops.
inline int SeamJump(const AudioClip& clip, int side) {
    return std::abs(Sample(clip, clip.frames() - 1, side) - Sample(clip, 0, side));
}

// The largest sample-to-sample step over the clip's last 10 ms: how steep the sound itself is
// where the seam joins it.
inline int SteepestStepBeforeEnd(const AudioClip& clip, int side) {
    std::size_t last = clip.frames() - 1;
    std::size_t from = last - std::min(last, static_cast<std::size_t>(AudioClip::kSampleRate / 100));
    int steepest = 0;
    for (std::size_t frame = from + 1; frame <= last; ++frame) {
        steepest = std::max(steepest, std::abs(Sample(clip, frame, side) - Sample(clip, frame - 1, side)));
    }
    return steepest;
}
