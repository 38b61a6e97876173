#pragma once

#include "platform/geometry/DiscOutline.h"

#include <cstdint>
#include <vector>

// Triangles covering a polygon with holes, by ear clipping after each hole is bridged into
// the outer boundary.
struct Triangulation {
    // The outline's points: outer ones first, then each hole's in order.
    std::vector<Vec2> points;
    // Triples into points, each counter-clockwise.
    std::vector<std::uint32_t> indices;

    static Triangulation Of(const DiscOutline& outline);

    std::size_t TriangleCount() const { return indices.size() / 3; }
    Vec2 Corner(std::size_t triangle, int corner) const { return points[indices[triangle * 3 + corner]]; }
    float Area() const;
};
