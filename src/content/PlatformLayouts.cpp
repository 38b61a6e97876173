#include "content/PlatformLayouts.h"

#include <cmath>

namespace {

DiscHole HoleAt(float radius, float degrees, float holeRadius = 0.7f) {
    float a = degrees * kDegToRad;
    return {radius * std::cos(a), radius * std::sin(a), holeRadius};
}

HoledDisc Disc(std::vector<DiscHole> holes) {
    HoledDisc disc;
    disc.holes = std::move(holes);
    return disc;
}

}  // namespace

const std::vector<HoledDisc>& PlatformLayouts() {
    static const std::vector<HoledDisc> layouts = {
        // The start platform's layout: at its fixed yaw of 130 degrees every opponent's start point
        // lies 1.25 or more from its holes and clear of the seams between the slab's pieces, so the
        // opponents land still and wait on solid ground for the race.
        Disc({HoleAt(1.6f, 110), HoleAt(1.6f, 230), HoleAt(1.6f, 350)}),
        Disc({HoleAt(2.2f, 0), HoleAt(2.2f, 180)}),
        Disc({HoleAt(2.2f, 45), HoleAt(2.2f, 135), HoleAt(2.2f, 225), HoleAt(2.2f, 315)}),
        Disc({HoleAt(0.0f, 0, 0.75f), HoleAt(2.4f, 60), HoleAt(2.4f, 180), HoleAt(2.4f, 300)}),
        Disc({HoleAt(2.3f, 18), HoleAt(2.3f, 90), HoleAt(2.3f, 162), HoleAt(2.3f, 234), HoleAt(2.3f, 306)}),
        Disc({HoleAt(1.2f, 30, 0.65f), HoleAt(2.5f, 150), HoleAt(2.5f, 270)}),
    };
    return layouts;
}

const HoledDisc& FinishDisc() {
    static const HoledDisc disc = Disc({});
    return disc;
}
