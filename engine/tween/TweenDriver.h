#pragma once

#include "engine/tween/Ease.h"

namespace Engine {

// What a tween hands its property kind on every evaluation.
struct TweenSample {
    float eased;     // progress through the cycle after ease and loop mode (may overshoot 0..1)
    float raw;       // linear progress through the cycle, 0..1
    int increments;  // cycles already added on by the incremental loop mode
    EaseRef ease;    // for kinds that ease inside the cycle (punch, shake)
};

// One property kind: it reads the start value when the tween first plays and writes the value
// for a sample. Drivers live in the tween's pooled slot; they hold everything they need by
// value so evaluation allocates nothing.
class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    virtual void Capture() = 0;
    virtual void Apply(const TweenSample& s) = 0;
    // An explicit start value; false when the kind holds no value of that type.
    virtual bool SetFrom(const void* /*typeTag*/, const void* /*value*/) { return false; }
};

// A tag per value type, for checking an explicit start value against the tween's kind.
template <typename T>
const void* TweenTypeTag() {
    static const char tag = 0;
    return &tag;
}

}  // namespace Engine
