/*
 * Checks disc triangulation, the convex pieces merged from it, and the rim and prism shapes built
 * beside them. A layout's disc becomes a DiscOutline, the outline a Triangulation, and the
 * triangles are merged into polygons. The region is tested in two ways: areas are summed, and a
 * grid of points is counted against the parts. Both are needed, since an overlap can make up for a
 * gap in a sum. The helpers take corners in counter-clockwise order.
 */
#include "DiscLayouts.h"

#include "platform/geometry/ConvexPieces.h"
#include "platform/geometry/DiscOutline.h"
#include "platform/geometry/Triangulation.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <string>

namespace {

float CircleArea(float radius) { return kPi * radius * radius; }

// Area the ideal circles would give; inscribed polygons fall short of it.
float AnalyticArea(const HoledDisc& disc) {
    // Plain subtraction counts on holes that lie wholly in the disc and do not overlap each other.
    float area = CircleArea(disc.radius);
    for (const DiscHole& hole : disc.holes) area -= CircleArea(hole.radius);
    return area;
}

bool InsideAnyHoleCircle(const HoledDisc& disc, Vec2 p) {
    for (const DiscHole& hole : disc.holes) {
        // The hole's z becomes the second coordinate of the flat point. A point exactly on the
        // circle counts as outside.
        if (Length(p - Vec2{hole.x, hole.z}) < hole.radius) return true;
    }
    return false;
}

// For a counter-clockwise triangle the point must be left of or on all three edges. Borders count
// as inside, so a point on a shared edge lies in both triangles.
bool InTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 p) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Samples across the disc: each inside the region lies in exactly one part, each outside in none.
template <typename CountCovering>
void ExpectCoveredOnceInsideOnly(const DiscOutline& outline, CountCovering countCovering) {
    // 90 x 90 samples over a 7.4 wide square stand about 0.082 apart, so a thinner gap or overlap
    // can slip between them.
    const int steps = 90;
    int wrong = 0;
    std::string first;
    for (int i = 0; i < steps; ++i) {
        for (int j = 0; j < steps; ++j) {
            // An odd offset keeps samples off the symmetric layouts' edges and corners.
            Vec2 p{-3.7f + 7.4f * (static_cast<float>(i) + 0.37f) / steps, -3.7f + 7.4f * (static_cast<float>(j) + 0.61f) / steps};
            int covering = countCovering(p);
            int expected = outline.Contains(p) ? 1 : 0;
            if (covering == expected) continue;
            // Misses are counted and only the first is described, so one bad part gives one
            // failure message instead of thousands.
            if (wrong++ == 0) first = fmt::format("({}, {}) lies in {} parts, not {}", p.x, p.y, covering, expected);
        }
    }
    EXPECT_EQ(wrong, 0) << "first: " << first;
}

// Neighbours share an edge run both ways; they could be one piece if both ends of the edge
// stayed convex corners without it.
void ExpectNoTwoNeighboursFormOneConvexPiece(const std::vector<Polygon>& pieces) {
    // Indexes wrap round, so e + 1 after the last corner is corner 0.
    auto at = [](const Polygon& p, std::size_t i) { return p[i % p.size()]; };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Polygon& first = pieces[i];
        for (std::size_t j = 0; j < pieces.size(); ++j) {
            const Polygon& second = pieces[j];
            for (std::size_t e = 0; e < first.size(); ++e) {
                for (std::size_t f = 0; f < second.size(); ++f) {
                    // The exact comparison needs neighbours to hold identical copies of their
                    // shared corners. Each pair comes up in both orders, so a mergeable pair is
                    // reported twice.
                    if (i == j || !(at(first, e) == at(second, f + 1) && at(first, e + 1) == at(second, f))) continue;
                    Vec2 a = at(first, e);
                    Vec2 b = at(first, e + 1);
                    // Without the edge, the corner at a runs from the first piece's previous
                    // corner to the second's next one, f + 2, because a is the second's f + 1.
                    // Adding size() before the - 1 keeps e = 0 from wrapping below zero. A
                    // straight corner counts as convex, so it does not excuse a missed merge.
                    bool convexAtA = Cross(at(first, e + first.size() - 1), a, at(second, f + 2)) >= 0.0f;
                    bool convexAtB = Cross(at(second, f + second.size() - 1), b, at(first, e + 2)) >= 0.0f;
                    EXPECT_FALSE(convexAtA && convexAtB) << "pieces " << i << " and " << j << " could be one";
                }
            }
        }
    }
}

TEST(Triangulation, CoversTheDiscMinusItsHolesOnceEach) {
    for (const DiscLayout& layout : DiscLayouts()) {
        SCOPED_TRACE(layout.name);
        ASSERT_TRUE(layout.disc.IsValid());
        DiscOutline outline = DiscOutline::FromDisc(layout.disc);
        Triangulation triangulation = Triangulation::Of(outline);

        EXPECT_NEAR(triangulation.Area(), outline.Area(), 1e-4f * outline.Area());
        // Sixteen-sided circles lose about 2.6% of their area.
        EXPECT_NEAR(triangulation.Area(), AnalyticArea(layout.disc), 0.03f * AnalyticArea(layout.disc));
        std::size_t holePoints = 0;
        for (const Polygon& hole : outline.holes) holePoints += hole.size();
        // Joining holes to the outer ring must add no points: the list holds the outline's corners
        // and nothing more.
        EXPECT_EQ(triangulation.points.size(), outline.outer.size() + holePoints);
        // Ear clipping a polygon of n corners with h holes gives n + 2h - 2 triangles.
        EXPECT_EQ(triangulation.TriangleCount(), triangulation.points.size() + 2 * outline.holes.size() - 2);
        for (std::size_t t = 0; t < triangulation.TriangleCount(); ++t) {
            Vec2 a = triangulation.Corner(t, 0);
            Vec2 b = triangulation.Corner(t, 1);
            Vec2 c = triangulation.Corner(t, 2);
            EXPECT_GT(Cross(a, b, c), 0.0f) << "triangle " << t << " is flipped or flat";
            // The centroid lies strictly inside its triangle, so one that falls in a hole circle
            // shows a triangle laid across the hole.
            Vec2 centroid = (a + b + c) * (1.0f / 3.0f);
            EXPECT_FALSE(InsideAnyHoleCircle(layout.disc, centroid)) << "triangle " << t << " lies in a hole";
            EXPECT_LT(Length(centroid), layout.disc.radius);
        }
        ExpectCoveredOnceInsideOnly(outline, [&triangulation](Vec2 p) {
            int count = 0;
            for (std::size_t t = 0; t < triangulation.TriangleCount(); ++t) {
                count += InTriangle(triangulation.Corner(t, 0), triangulation.Corner(t, 1), triangulation.Corner(t, 2), p) ? 1 : 0;
            }
            return count;
        });
    }
}

TEST(Triangulation, PolygonWithoutHolesGivesAFanOfItsCorners) {
    Polygon square{{0, 0}, {2, 0}, {2, 2}, {1, 2.5f}, {0, 2}};
    // Five corners without holes give 5 - 2 = 3 triangles. The 2 x 2 square and the 0.5 of the
    // gable above it make an area of 4.5.
    Triangulation triangulation = Triangulation::Of({square, {}});
    EXPECT_EQ(triangulation.TriangleCount(), 3u);
    EXPECT_NEAR(triangulation.Area(), SignedArea(square), 1e-5f);
}

TEST(ConvexPieces, AreConvexAndTileTheTriangulatedRegion) {
    for (const DiscLayout& layout : DiscLayouts()) {
        SCOPED_TRACE(layout.name);
        DiscOutline outline = DiscOutline::FromDisc(layout.disc);
        Triangulation triangulation = Triangulation::Of(outline);
        std::vector<Polygon> pieces = MergeConvex(triangulation);

        float total = 0.0f;
        for (const Polygon& piece : pieces) {
            EXPECT_TRUE(IsConvex(piece));
            total += SignedArea(piece);
        }
        EXPECT_NEAR(total, triangulation.Area(), 1e-4f * total);
        // Convexity and area would also hold for the bare triangles, so this is the check that
        // shows merging went as far as it could pair by pair.
        ExpectNoTwoNeighboursFormOneConvexPiece(pieces);
        ExpectCoveredOnceInsideOnly(outline, [&pieces](Vec2 p) {
            int count = 0;
            for (const Polygon& piece : pieces) count += PointInPolygon(piece, p) ? 1 : 0;
            return count;
        });
    }
}

TEST(ConvexPieces, SlabPiecesMatchTheDrawnOutline) {
    // The layout is picked by position, so reordering the list changes which disc is tested here.
    HoledDisc disc = DiscLayouts()[1].disc;
    std::vector<Polygon> pieces = SlabPieces(disc);
    float total = 0.0f;
    for (const Polygon& piece : pieces) total += SignedArea(piece);
    EXPECT_NEAR(total, DiscOutline::FromDisc(disc).Area(), 1e-3f);
}

TEST(ConvexPieces, RimQuadsAreConvexAndMakeTheRing) {
    HoledDisc disc;
    std::vector<Polygon> quads = RimPieces(disc);
    ASSERT_EQ(quads.size(), static_cast<std::size_t>(disc.rimSegments));
    Polygon outer = CirclePolygon({}, disc.radius, disc.rimSegments);
    // Both circles need the same segment count: each quad then spans one segment, and the quads
    // add up to the outer polygon less the inner one.
    Polygon inner = CirclePolygon({}, disc.radius - disc.rimWidth, disc.rimSegments);
    float total = 0.0f;
    for (const Polygon& quad : quads) {
        EXPECT_TRUE(IsConvex(quad));
        total += SignedArea(quad);
    }
    EXPECT_NEAR(total, SignedArea(outer) - SignedArea(inner), 1e-3f);
    // The outer corners are the slab outline's, so rim and slab meet without a gap.
    EXPECT_EQ(quads[5][1], outer[5]);
}

TEST(ConvexPieces, PrismPointsStandOnThePieceFromBottomToTop) {
    Polygon piece{{0, 0}, {1, 0}, {0, 2}};
    std::vector<Vec3> points = PrismPoints(piece, -0.25f, 0.0f);
    ASSERT_EQ(points.size(), 6u);
    for (std::size_t i = 0; i < piece.size(); ++i) {
        // The piece's y becomes the prism's z, and height goes into y. All bottom points come
        // first, then the top ones in the same order: corner (1, 0) is point 1 at -0.25 and point
        // 4 at 0.
        EXPECT_EQ(points[i], (Vec3{piece[i].x, -0.25f, piece[i].y}));
        EXPECT_EQ(points[i + 3], (Vec3{piece[i].x, 0.0f, piece[i].y}));
    }
}

}  // namespace
