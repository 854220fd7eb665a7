/*
 * Moves the pen one step towards the stroke's tip by blending the two positions as vectors from
 * the origin.
 */
#include "gameplay/domains/PenFollow.h"

#include <algorithm>
#include <cmath>

namespace Ostrel::Core {
namespace {

using Engine::Vector3;

// Spherical interpolation of two position vectors: direction and length are interpolated
// separately, so the pen swings towards the target rather than cutting across.
Vector3 SlerpVectors(Vector3 a, Vector3 b, float t) {
    const float la = a.Magnitude();
    const float lb = b.Magnitude();
    // A vector of nearly zero length has no usable direction to divide out, so the blend is a
    // straight line here.
    if (la < 1e-5f || lb < 1e-5f) return Vector3::LerpUnclamped(a, b, t);
    const float length = la + (lb - la) * t;
    const Vector3 da = a / la;
    const Vector3 db = b / lb;
    const float cosine = std::clamp(Vector3::Dot(da, db), -1.0f, 1.0f);
    // Nearly parallel directions make sin(theta) almost 0, and the weights below divide by it.
    if (cosine > 1.0f - 1e-5f) return Vector3::LerpUnclamped(a, b, t);
    Vector3 direction;
    // Opposite directions fix no plane to turn in, so any perpendicular axis will do; for da = (1,
    // 0, 0) the y axis is crossed, since x would give a zero vector.
    if (cosine < -1.0f + 1e-5f) {
        Vector3 axis = std::fabs(da.x) < 0.9f ? Vector3::Cross(da, {1, 0, 0}) : Vector3::Cross(da, {0, 1, 0});
        axis = axis.Normalized();
        const float angle = 3.14159265f * t;
        direction = da * std::cos(angle) + Vector3::Cross(axis, da) * std::sin(angle);
    } else {
        const float theta = std::acos(cosine);
        const float s = std::sin(theta);
        direction = da * (std::sin((1.0f - t) * theta) / s) + db * (std::sin(t * theta) / s);
    }
    return direction.Normalized() * length;
}

}  // namespace

// From (2, 0, 0) to (0, 4, 0) the result points at 45 degrees with length 3, about (2.12, 2.12,
// 0).
Vector3 PenFollowStep(Vector3 pen, Vector3 tip) {
    return SlerpVectors(pen, tip, 0.5f);
}

}  // namespace Ostrel::Core
