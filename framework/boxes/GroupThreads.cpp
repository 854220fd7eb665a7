/*
 * Builds a pause as a plain timer and gives group tweens their common settings.
 */
#include "framework/boxes/GroupThreads.h"

#include "engine/tween/TweenKinds.h"

namespace Vantix::Tweening::Group {

Engine::TweenId Delay::NewTween(Engine::Object* owner) {
    return Engine::TweenKinds::Timer(owner, Duration);
}

Engine::TweenId Shape(Engine::TweenId id, TweenEase ease, const Engine::AnimationCurve& curve) {
    // An empty id, from a tween that was not made, passes through untouched.
    if (!id) return id;
    ApplyEase(id, ease, curve);
    Engine::TweenRunner::SetLoops(id, 1, Engine::LoopMode::Restart);
    // Zero delays let the group's tweens start together.
    Engine::TweenRunner::SetDelay(id, 0);
    Engine::TweenRunner::SetEndDelay(id, 0);
    return id;
}

}  // namespace Vantix::Tweening::Group
