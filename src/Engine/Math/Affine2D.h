#pragma once
// A 2D affine transform: p' = (a c; b d) p + (tx, ty). Rotation angles are in degrees,
// counter-clockwise, as rect transforms store them.
#include "Engine/Math/Vector2.h"

#include <cmath>
#include <numbers>

namespace Engine {

struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D Scaling(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2D Rotation(float degrees) {
        if (degrees == 0)
            return {}; // the common case, without the trigonometry
        float r = degrees * std::numbers::pi_v<float> / 180.0f;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Translate, then rotate, then scale: the order a rect transform applies about its pivot.
    static Affine2D TRS(Vector2 t, float degrees, Vector2 s) {
        return Translation(t) * Rotation(degrees) * Scaling(s);
    }

    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    // The inverse; a degenerate transform (a zero scale) inverts to the identity's collapse at
    // the origin rather than to infinities.
    Affine2D Inverse() const {
        float det = Determinant();
        if (det == 0)
            return {0, 0, 0, 0, 0, 0};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

} // namespace Engine
