#pragma once

#include <cmath>
#include <functional>
#include <utility>

#include "engine/base/Quaternion.h"
#include "engine/tween/TweenDriver.h"

namespace Engine {

template <typename T>
T TweenInterpolate(const T& from, const T& to, float eased, int increments) {
    return from + (to - from) * (eased + static_cast<float>(increments));
}

// Orientations interpolate along the shortest arc; each increment turns by the whole change again.
template <>
inline Quaternion TweenInterpolate<Quaternion>(const Quaternion& from, const Quaternion& to, float eased,
                                               int increments) {
    Quaternion q = Quaternion::SlerpUnclamped(from, to, eased);
    if (increments <= 0) return q;
    Quaternion delta = to * from.Inverse();
    if (delta.w < 0) delta = {-delta.x, -delta.y, -delta.z, -delta.w};
    float half = std::acos(std::fmin(1.0f, delta.w));
    float s = std::sin(half);
    if (s < 1e-6f) return q;
    float scaled = half * static_cast<float>(increments);
    float k = std::sin(scaled) / s;
    Quaternion step{delta.x * k, delta.y * k, delta.z * k, std::cos(scaled)};
    return (step * q).Normalized();
}

// A value reached through a getter and a setter: transform fields, component fields, or a plain
// number handed to a per-update callback. The getter may be empty when a start value is given.
template <typename T>
class ValueDriver final : public TweenDriver {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueDriver(Getter get, Setter set, T to) : get_(std::move(get)), set_(std::move(set)), to_(to) {}
    ValueDriver(T from, Setter set, T to) : set_(std::move(set)), from_(from), to_(to), hasFrom_(true) {}

    void Capture() override {
        if (!hasFrom_ && get_) from_ = get_();
    }
    void Apply(const TweenSample& s) override {
        if (set_) set_(TweenInterpolate(from_, to_, s.eased, s.increments));
    }
    bool SetFrom(const void* tag, const void* value) override {
        if (tag != TweenTypeTag<T>()) return false;
        from_ = *static_cast<const T*>(value);
        hasFrom_ = true;
        return true;
    }

private:
    Getter get_;
    Setter set_;
    T from_{};
    T to_{};
    bool hasFrom_ = false;
};

}  // namespace Engine
