/*
 * Provides four-component arithmetic in which w is treated like the other components, including in
 * lengths and dot products. Matrix4x4 uses it for homogeneous coordinates, where w decides how
 * much of the translation applies.
 */
#pragma once

#include <cmath>

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"

namespace Engine {

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_ = 0, float w_ = 0) : x(x_), y(y_), z(z_), w(w_) {}
    // w defaults to 0, so a converted Vector3 behaves as a direction and ignores translation; pass
    // 1 for a point, as Matrix4x4::MultiplyPoint does.
    constexpr Vector4(Vector3 v, float w_ = 0)
        : x(v.x), y(v.y), z(v.z), w(w_) {}  // NOLINT: implicit, as in the game
    // Drops w without dividing by it, so a projected point must be divided first. Being explicit,
    // the loss has to be spelled out at the call.
    constexpr explicit operator Vector3() const { return {x, y, z}; }
    constexpr explicit operator Vector2() const { return {x, y}; }

    static constexpr Vector4 Zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 One() { return {1, 1, 1, 1}; }

    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    constexpr bool operator==(const Vector4& o) const = default;

    float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
    // Limits t to 0..1, so t = 1.5 gives the same result as t = 1.
    static Vector4 Lerp(Vector4 a, Vector4 b, float t) {
        return LerpUnclamped(a, b, t < 0 ? 0 : (t > 1 ? 1 : t));
    }
};

inline constexpr Vector4 operator*(float s, Vector4 v) {
    return v * s;
}

}  // namespace Engine
