#pragma once

#include "platform/geometry/HoledDisc.h"
#include "platform/geometry/Polygon.h"
#include "platform/geometry/Triangulation.h"

#include <vector>

// Convex polygons covering exactly the triangulated region, made by dropping every diagonal
// whose two sides still form a convex polygon together (Hertel-Mehlhorn).
std::vector<Polygon> MergeConvex(const Triangulation& triangulation);
// The slab's top region in convex pieces, for a compound of prisms from y = -thickness to 0.
std::vector<Polygon> SlabPieces(const HoledDisc& disc);
// The rim ring as one quad per outer segment, for prisms from y = 0 to rimHeight.
std::vector<Polygon> RimPieces(const HoledDisc& disc);
// A prism's corners over a ground-plane polygon, as (x, y, z): the bottom ring, then the top ring.
std::vector<Vec3> PrismPoints(const Polygon& piece, float bottomY, float topY);
