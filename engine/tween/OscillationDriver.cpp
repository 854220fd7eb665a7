/*
 * Moves a transform property away from its captured start value and back, either in swings along
 * one direction or between hashed random points. The constructor cuts the cycle into equal
 * segments. Capture has to run before Apply, which adds Offset to the stored start value rather
 * than to the current one, so nothing builds up from frame to frame.
 */
#include "engine/tween/OscillationDriver.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
constexpr float kPi = 3.14159265358979323846f;

uint32_t Mix(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

float AxisValue(const Vector3& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}
}  // namespace

OscillationDriver::OscillationDriver(Transform* target, TransformChannel channel, Style style,
                                     Vector3 strength, float duration, const Oscillation& o, uint32_t seed)
    : target_(target), channel_(channel), style_(style), strength_(strength), osc_(o), seed_(seed) {
    osc_.asymmetry = std::clamp(osc_.asymmetry, 0.0f, 1.0f);
    // With frequency 10 and duration 0.5, f is 5: a punch gets 10 half swings, a shake 5 segments
    // with 4 inner points.
    float f = std::max(0.0f, osc_.frequency) * std::max(0.0f, duration);
    // A punch swings out and back (two half swings) per period; a shake needs an inner point to move at all.
    segments_ = style_ == Style::Punch ? std::max(1, static_cast<int>(std::lround(2 * f)))
                                       : std::max(2, static_cast<int>(std::lround(f)));
}

void OscillationDriver::Capture() {
    switch (channel_) {
        case TransformChannel::Position:
            fromVector_ = target_->localPosition();
            break;
        case TransformChannel::Rotation:
            fromRotation_ = target_->localRotation();
            break;
        case TransformChannel::Scale:
            fromVector_ = target_->localScale();
            break;
    }
}

// The first and last points are pinned to zero so that a shake begins and ends at rest. An inner
// point is hashed from seed, index and axis instead of being stored, so each evaluation finds the
// same value again.
float OscillationDriver::ShakePoint(int k, int axis) const {
    if (k <= 0 || k >= segments_) return 0;
    uint32_t h =
        Mix(seed_ * 0x9e3779b9U + static_cast<uint32_t>(k) * 0x85ebca6bU + static_cast<uint32_t>(axis));
    float magnitude = 0.5f + 0.5f * static_cast<float>(h & 0xffffU) / 65535.0f;
    // Signs alternate per point so the shake crosses its rest value; each axis starts its own way.
    bool startsNegative = (Mix(seed_ + static_cast<uint32_t>(axis) * 31U) & 1U) != 0;
    bool negative = ((k & 1) == 0) != startsNegative;
    float decay = osc_.falloff ? 1 - static_cast<float>(k) / static_cast<float>(segments_) : 1;
    float v = magnitude * decay * AxisValue(strength_, axis);
    // Asymmetry weakens the negative side alone: 0 leaves it whole, 1 removes it.
    return negative ? -v * (1 - osc_.asymmetry) : v;
}

Vector3 OscillationDriver::Offset(float raw, const EaseRef& ease) const {
    if (raw >= 1 || raw <= 0) return {};
    // With 10 segments and raw 0.25, pos is 2.5: halfway through segment 2. The ease acts inside
    // that segment, not over the whole cycle.
    float pos = raw * static_cast<float>(segments_);
    int k = std::min(segments_ - 1, static_cast<int>(pos));
    float f = ease(pos - static_cast<float>(k));
    if (style_ == Style::Punch) {
        float swing = std::sin(kPi * f);
        if (k & 1) swing = -swing * (1 - osc_.asymmetry);
        float decay = osc_.falloff ? 1 - raw : 1;
        return strength_ * (swing * decay);
    }
    Vector3 out;
    float* c[3] = {&out.x, &out.y, &out.z};
    for (int axis = 0; axis < 3; ++axis) {
        float a = ShakePoint(k, axis), b = ShakePoint(k + 1, axis);
        *c[axis] = a + (b - a) * f;
    }
    return out;
}

void OscillationDriver::Apply(const TweenSample& s) {
    // Takes raw rather than eased, so a reversed loop cycle plays the same motion as a forward
    // one.
    Vector3 off = Offset(s.raw, s.ease);
    switch (channel_) {
        case TransformChannel::Position:
            target_->SetLocalPosition(fromVector_ + off);
            break;
        case TransformChannel::Rotation:
            target_->SetLocalRotation(fromRotation_ * Quaternion::Euler(off));
            break;
        case TransformChannel::Scale:
            target_->SetLocalScale(fromVector_ + off);
            break;
    }
}

}  // namespace Engine
