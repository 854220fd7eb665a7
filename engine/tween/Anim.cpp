/*
 * Starts tweens on a scene object by passing its transform to a TweenKinds factory and wrapping
 * the resulting id in a Descriptor or Sequence, on which settings are chained. Sprite helpers take
 * the renderer itself. No tween state is kept here: cancelling and querying by scene object go
 * straight to TweenRunner.
 */
#include "engine/tween/Anim.h"

#include "engine/core/GameObject.h"

namespace Engine::Anim {
namespace {
// A null object gives a null transform, so the helpers below still call their factory, with a null
// target.
Transform* TransformOf(GameObject* go) {
    return go ? go->transform() : nullptr;
}
}  // namespace

Descriptor Move(GameObject* go, Vector3 to, float time) {
    return Descriptor(TweenKinds::Position(TransformOf(go), to, time, Space::World));
}
Descriptor MoveLocal(GameObject* go, Vector3 to, float time) {
    return Descriptor(TweenKinds::Position(TransformOf(go), to, time, Space::Local));
}
// The axis argument is an index: 0 for x, 1 for y, 2 for z.
Descriptor MoveX(GameObject* go, float to, float time) {
    return Descriptor(TweenKinds::PositionAxis(TransformOf(go), 0, to, time, Space::World));
}
Descriptor MoveY(GameObject* go, float to, float time) {
    return Descriptor(TweenKinds::PositionAxis(TransformOf(go), 1, to, time, Space::World));
}
Descriptor MoveLocalX(GameObject* go, float to, float time) {
    return Descriptor(TweenKinds::PositionAxis(TransformOf(go), 0, to, time, Space::Local));
}
Descriptor MoveLocalY(GameObject* go, float to, float time) {
    return Descriptor(TweenKinds::PositionAxis(TransformOf(go), 1, to, time, Space::Local));
}
Descriptor MoveLocalZ(GameObject* go, float to, float time) {
    return Descriptor(TweenKinds::PositionAxis(TransformOf(go), 2, to, time, Space::Local));
}
Descriptor Scale(GameObject* go, Vector3 to, float time) {
    return Descriptor(TweenKinds::LocalScale(TransformOf(go), to, time));
}
// The mode is fixed to Euler, while Motion::Rotate defaults to ShortWay, so swapping one call for
// the other can change the way the object turns.
Descriptor Rotate(GameObject* go, Vector3 euler, float time) {
    return Descriptor(TweenKinds::Rotation(TransformOf(go), euler, time, Space::World, RotateMode::Euler));
}
Descriptor RotateLocal(GameObject* go, Vector3 euler, float time) {
    return Descriptor(TweenKinds::Rotation(TransformOf(go), euler, time, Space::Local, RotateMode::Euler));
}
Descriptor Path(GameObject* go, std::vector<Vector3> points, float time, const PathOptions& options) {
    return Descriptor(TweenKinds::Path(TransformOf(go), std::move(points), time, options));
}
Descriptor Alpha(SpriteRenderer* r, float to, float time) {
    return Descriptor(TweenKinds::SpriteAlpha(r, to, time));
}
// The type needs its Engine:: prefix because plain Color names this function inside the namespace.
Descriptor Color(SpriteRenderer* r, Engine::Color to, float time) {
    return Descriptor(TweenKinds::SpriteColor(r, to, time));
}

// The callback hangs on a timer's completion, so Cancel() before the time is up drops it and
// Cancel(true) runs it early. Linear replaces the default OutQuad.
Descriptor DelayedCall(Object* owner, float time, Callback fn) {
    Descriptor d(TweenKinds::Timer(owner, time));
    d.SetEase(Ease::Linear).SetOnComplete(std::move(fn));
    return d;
}

Sequence NewSequence(Object* owner) {
    return Sequence(TweenKinds::Sequence(owner));
}

// Also reaches tweens made through Motion, since both call shapes feed the same runner.
int Cancel(GameObject* go, bool callComplete) {
    return TweenRunner::KillTweensOn(go, callComplete);
}
bool IsTweening(GameObject* go) {
    return TweenRunner::HasTweensOn(go);
}

}  // namespace Engine::Anim
