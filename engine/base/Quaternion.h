/*
 * Builds, combines and interpolates rotations, and converts them to and from Euler angles. Euler
 * composes three AngleAxis turns through the quaternion product, and EulerAngles undoes that same
 * order, so the two must change together. Rotating a vector relies on unit length, while Inverse,
 * Normalized and Angle also accept other lengths. A quaternion and its negation are the same
 * rotation, which Angle and SlerpUnclamped allow for but the equality operator does not.
 */
#pragma once

#include <cmath>

#include "engine/base/Vector3.h"

namespace Engine {

// Rotation as a unit quaternion. Euler angles are in degrees and applied z, then x, then y,
// the convention the game's authored rotations use.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    static constexpr float Deg2Rad = 3.14159265358979323846f / 180.0f;
    static constexpr float Rad2Deg = 180.0f / 3.14159265358979323846f;

    // Stores the sine and cosine of half the angle, because rotating a vector uses the quaternion
    // twice. A zero axis leaves x, y and z at 0, which turns nothing.
    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        Vector3 n = axis.Normalized();
        float h = degrees * Deg2Rad * 0.5f;
        float s = std::sin(h);
        return {n.x * s, n.y * s, n.z * s, std::cos(h)};
    }
    static Quaternion Euler(float ex, float ey, float ez) {
        // The right factor acts first, so z is written last.
        return AngleAxis(ey, {0, 1, 0}) * AngleAxis(ex, {1, 0, 0}) * AngleAxis(ez, {0, 0, 1});
    }
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }

    constexpr Quaternion operator*(const Quaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // Expanded form of q * v * inverse(q) for a unit q. For 90 degrees about z and v = (1, 0, 0),
    // t is (0, 1.414, 0), and the sum is (1, 0, 0) + (0, 1, 0) + (-1, 0, 0) = (0, 1, 0).
    Vector3 operator*(Vector3 v) const {
        Vector3 u{x, y, z};
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    constexpr bool operator==(const Quaternion& o) const = default;

    Quaternion Inverse() const {
        // Dividing by the squared length keeps this a true inverse for non-unit input.
        float n = x * x + y * y + z * z + w * w;
        if (n <= 0) return Identity();
        return {-x / n, -y / n, -z / n, w / n};
    }
    Quaternion Normalized() const {
        float n = std::sqrt(x * x + y * y + z * z + w * w);
        return n > 0 ? Quaternion{x / n, y / n, z / n, w / n} : Identity();
    }
    static float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Angle(const Quaternion& a, const Quaternion& b) {
        float d = std::fabs(Dot(a.Normalized(), b.Normalized()));
        // Rounding can lift the dot product just above 1, where acos returns NaN.
        if (d > 1) d = 1;
        return 2.0f * std::acos(d) * Rad2Deg;
    }
    // Shortest-way interpolation.
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
        float d = Dot(a, b);
        // A negative dot means the long way round; negating b keeps its rotation and takes the
        // short arc.
        if (d < 0) {
            b = {-b.x, -b.y, -b.z, -b.w};
            d = -d;
        }
        // Nearly equal rotations, under about 3.6 degrees apart, would divide by a sine close to
        // 0, so they are blended linearly and renormalized.
        if (d > 0.9995f) {
            return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                              a.w + (b.w - a.w) * t}
                .Normalized();
        }
        float th = std::acos(d);
        float s = std::sin(th);
        float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
        return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    }
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
        return SlerpUnclamped(a, b, t < 0 ? 0 : (t > 1 ? 1 : t));
    }

    // Degrees in [0, 360) per axis.
    Vector3 EulerAngles() const {
        auto wrap = [](float d) {
            d = std::fmod(d, 360.0f);
            if (d < 0) d += 360.0f;
            return d;
        };
        float sinx = 2.0f * (w * x - y * z);
        float ex;
        // Rounding can push sinx past 1, outside asin's domain, so x is pinned to 90 degrees with
        // sinx's sign.
        if (std::fabs(sinx) >= 1)
            ex = std::copysign(90.0f, sinx);
        else
            ex = std::asin(sinx) * Rad2Deg;
        float ey = std::atan2(2.0f * (w * y + x * z), 1 - 2.0f * (x * x + y * y)) * Rad2Deg;
        float ez = std::atan2(2.0f * (w * z + x * y), 1 - 2.0f * (x * x + z * z)) * Rad2Deg;
        return {wrap(ex), wrap(ey), wrap(ez)};
    }
};

}  // namespace Engine
