#pragma once

#include <optional>

#include "platform/runtime/Math.h"

// A 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine2 {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    // What an orthographic view along z sees of a 3D map applied to points with z = 0.
    static Affine2 FromXY(const Mat4& m);

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    // Empty when the map all but flattens the plane (seen edge-on, or scaled to nothing): a
    // hundred-unit square then covers less than a square pixel.
    std::optional<Affine2> Inverse() const;
};

Affine2 operator*(const Affine2& outer, const Affine2& inner);
