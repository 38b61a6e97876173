#pragma once

#include "platform/runtime/Math.h"

#include <vector>

// A simple polygon in the ground plane: Vec2.x is world x, Vec2.y is world z.
// Counter-clockwise (positive area) unless a comment says otherwise.
using Polygon = std::vector<Vec2>;

// Twice the signed area of the triangle abc; positive when abc turns left.
inline float Cross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

float SignedArea(const Polygon& polygon);
// Convex and counter-clockwise; collinear corners within `tolerance` (a length) pass.
bool IsConvex(const Polygon& polygon, float tolerance = 1e-5f);
// Even-odd test; points on the boundary may go either way.
bool PointInPolygon(const Polygon& polygon, Vec2 point);
// Points on a circle, counter-clockwise from angle 0.
Polygon CirclePolygon(Vec2 centre, float radius, int segments);
