#pragma once

#include <vector>

#include "platform/runtime/Math.h"

// The random offsets of a shake: about `vibrato` swings per second, each turned from the reverse
// of the last by up to `randomness` degrees, shrinking to nothing when `fadeOut` is set. The path
// starts and ends at a zero offset.
class ShakePath {
public:
    ShakePath(float durationSeconds, Vec3 strength, int vibrato, float randomness, bool fadeOut);

    // Offset at progress 0..1 (clamped); exactly zero at both ends.
    Vec3 OffsetAt(float progress) const;

private:
    std::vector<Vec3> points_;
};
