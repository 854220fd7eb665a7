#pragma once

#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenTypes.h"

namespace Engine {

// Punch (a damped swing towards the strength and back) and shake (random moves within the
// strength) of a local transform property. Both end exactly on the value they started from.
class OscillationDriver final : public TweenDriver {
public:
    enum class Style : uint8_t { Punch, Shake };

    OscillationDriver(Transform* target, TransformChannel channel, Style style, Vector3 strength,
                      float duration, const Oscillation& o, uint32_t seed);

    void Capture() override;
    void Apply(const TweenSample& s) override;

    Vector3 Offset(float raw, const EaseRef& ease) const;

private:
    float ShakePoint(int k, int axis) const;

    Transform* target_;
    TransformChannel channel_;
    Style style_;
    Vector3 strength_;
    Oscillation osc_;
    int segments_;
    uint32_t seed_;
    Vector3 fromVector_{};
    Quaternion fromRotation_{};
};

}  // namespace Engine
