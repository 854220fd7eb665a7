/*
 * Builds timers for a panel pause, with separate durations for playing forward and in reverse, and
 * applies shared settings to panel tweens.
 */
#include "framework/boxes/PanelEffects.h"

#include "engine/tween/TweenKinds.h"

namespace Vantix::Tweening::Panel {

Engine::TweenId Delay::NewTween(Engine::Object* owner) {
    return Engine::TweenKinds::Timer(owner, Duration);
}

Engine::TweenId Delay::ReverseTween(Engine::Object* owner) {
    return Engine::TweenKinds::Timer(owner, DurationReverse);
}

Engine::TweenId Shape(Engine::TweenId id, float delay, TweenEase ease, const Engine::AnimationCurve& curve) {
    if (!id) return id;
    ApplyEase(id, ease, curve);
    Engine::TweenRunner::SetLoops(id, 1, Engine::LoopMode::Restart);
    // Each effect brings its own start delay, so effects can be staggered; nothing is added after
    // the end.
    Engine::TweenRunner::SetDelay(id, delay);
    Engine::TweenRunner::SetEndDelay(id, 0);
    return id;
}

}  // namespace Vantix::Tweening::Panel
