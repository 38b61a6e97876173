#pragma once

#include "platform/geometry/HoledDisc.h"
#include "platform/geometry/Polygon.h"

#include <vector>

// The platform's region as polygons: the drawn top face and the physics pieces are both cut
// from exactly these points.
struct DiscOutline {
    Polygon outer;               // counter-clockwise
    std::vector<Polygon> holes;  // clockwise

    static DiscOutline FromDisc(const HoledDisc& disc);
    // Inside the outer polygon and outside every hole polygon.
    bool Contains(Vec2 point) const;
    // The region's area: outer minus holes.
    float Area() const;
};
