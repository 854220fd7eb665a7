/*
 * Turns accumulated game time into a looping value by folding the elapsed time into one cycle and
 * interpolating across it.
 */
#include "gameplay/controllers/HintTimeline.h"

#include <cmath>

namespace Ostrel::Core {

void HintTimeline::Start(float from, float to, float duration) {
    from_ = from;
    to_ = to;
    duration_ = duration;
    elapsed_ = 0;
    playing_ = true;
}

float HintTimeline::Advance(float deltaTime) {
    if (playing_ && deltaTime > 0) elapsed_ += deltaTime;
    return Value();
}

float HintTimeline::Value() const {
    // A zero, negative or NaN duration fails this test, which also keeps fmod from dividing by
    // zero.
    if (!(duration_ > 0)) return to_;
    // From 0 to 10 over 2 seconds, an elapsed 5 leaves 1, so t is 0.5 and the value 5.
    const double inCycle = std::fmod(elapsed_, static_cast<double>(duration_));
    const float t = static_cast<float>(inCycle / duration_);
    return from_ + (to_ - from_) * t;
}

}  // namespace Ostrel::Core
