#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

// The standard easing curves. Each maps progress 0..1 to an eased 0..1; Back and Elastic overshoot.
enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// What a tween eases with unless told otherwise, sequences included. OutQuad: it settles softly
// without overshooting, which suits both UI motion and world moves.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// A caller-supplied curve (an animation curve, for instance): progress 0..1 in, eased value out.
using EaseFunction = std::function<float(float)>;

float EvaluateEase(Ease ease, float t);

// An ease as a tween holds it: a standard curve, or a custom one when set.
struct EaseRef {
    Ease ease = kDefaultEase;
    const EaseFunction* custom = nullptr;
    float operator()(float t) const { return (custom && *custom) ? (*custom)(t) : EvaluateEase(ease, t); }
};

}  // namespace Engine
