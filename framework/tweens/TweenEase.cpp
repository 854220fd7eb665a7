/*
 * Gives a tween either a built-in ease or a function that samples an authored curve.
 */
#include "framework/tweens/TweenEase.h"

#include "engine/tween/TweenRunner.h"

namespace Vantix::Tweening {

Engine::EaseFunction CurveEase(const Engine::AnimationCurve& curve) {
    // The curve is captured by copy, so the ease does not depend on the caller's object staying
    // alive.
    return [curve](float t) { return curve.Evaluate(t); };
}

void ApplyEase(Engine::TweenId id, TweenEase ease, const Engine::AnimationCurve& curve) {
    if (ease.IsCustom())
        Engine::TweenRunner::SetCustomEase(id, CurveEase(curve));
    else
        Engine::TweenRunner::SetEase(id, ease.ease);
}

Engine::AnimationCurve LinearCurve() {
    return Engine::AnimationCurve::Linear(0, 0, 1, 1);
}

}  // namespace Vantix::Tweening
