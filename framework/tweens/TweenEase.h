#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace Vantix::Tweening {

// An authored ease: one of the engine's curves, or Custom, which eases with the curve authored
// beside it. Converts from Engine::Ease, so settings read `fx.Ease = Engine::Ease::OutBack;`.
struct TweenEase {
    Engine::Ease ease = Engine::kDefaultEase;
    bool custom = false;

    constexpr TweenEase(Engine::Ease e) : ease(e) {}  // NOLINT: an engine ease is a tween ease
    static constexpr TweenEase Custom() {
        TweenEase t(Engine::kDefaultEase);
        t.custom = true;
        return t;
    }
    constexpr bool IsCustom() const { return custom; }
    constexpr bool operator==(const TweenEase&) const = default;
};

// The authored curve as a tween ease (progress 0..1 through the curve).
Engine::EaseFunction CurveEase(const Engine::AnimationCurve& curve);
// Gives a tween `ease`, or `curve` when `ease` is Custom.
void ApplyEase(Engine::TweenId id, TweenEase ease, const Engine::AnimationCurve& curve);
// The linear 0..1 curve every authored curve starts as.
Engine::AnimationCurve LinearCurve();

}  // namespace Vantix::Tweening
