#pragma once

#include "platform/geometry/MeshData.h"
#include "platform/geometry/Polygon.h"
#include "platform/geometry/Triangulation.h"

// Appends the faces the primitive and platform meshes are made of.
class MeshBuilder {
public:
    std::uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // a b c d counter-clockwise seen from the front.
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    // An upright band along a counter-clockwise ring, smooth-shaded about `centre`; it faces
    // away from the centre unless `facingCentre`.
    void AddWall(const Polygon& ring, Vec2 centre, float bottomY, float topY, bool facingCentre);
    // A flat face over a triangulated region at height y; uv maps x and z by uvScale about 0.5.
    void AddFlat(const Triangulation& region, float y, bool facingUp, float uvScale);
    // A flat ring facing up between two counter-clockwise rings of the same size.
    void AddRing(const Polygon& inner, const Polygon& outer, float y, float uvScale);

    MeshData Take() { return std::move(data_); }

private:
    MeshData data_;
};
