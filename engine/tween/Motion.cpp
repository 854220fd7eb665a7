/*
 * Starts tweens directly on transforms and renderers, each helper choosing a TweenKinds factory
 * and fixing its space, axis or channel. The returned Tween or Sequence wraps only an id, so
 * dropping it leaves the tween playing. Settings chained on it, and the kill functions at the end,
 * all go through TweenRunner, which the Anim helpers use as well.
 */
#include "engine/tween/Motion.h"

namespace Engine::Motion {

Tween Move(Transform* t, Vector3 to, float d) {
    return Tween(TweenKinds::Position(t, to, d, Space::World));
}
Tween LocalMove(Transform* t, Vector3 to, float d) {
    return Tween(TweenKinds::Position(t, to, d, Space::Local));
}
// Axis 0 is x and 1 is y; only the space separates this from LocalMoveX.
Tween MoveX(Transform* t, float to, float d) {
    return Tween(TweenKinds::PositionAxis(t, 0, to, d, Space::World));
}
Tween MoveY(Transform* t, float to, float d) {
    return Tween(TweenKinds::PositionAxis(t, 1, to, d, Space::World));
}
Tween LocalMoveX(Transform* t, float to, float d) {
    return Tween(TweenKinds::PositionAxis(t, 0, to, d, Space::Local));
}
Tween LocalMoveY(Transform* t, float to, float d) {
    return Tween(TweenKinds::PositionAxis(t, 1, to, d, Space::Local));
}
// The caller picks the mode here, and ShortWay applies when it is left out.
Tween Rotate(Transform* t, Vector3 euler, float d, RotateMode mode) {
    return Tween(TweenKinds::Rotation(t, euler, d, Space::World, mode));
}
Tween LocalRotate(Transform* t, Vector3 euler, float d, RotateMode mode) {
    return Tween(TweenKinds::Rotation(t, euler, d, Space::Local, mode));
}
Tween Scale(Transform* t, Vector3 to, float d) {
    return Tween(TweenKinds::LocalScale(t, to, d));
}
// Spreads one number over the three axes: 0.5 becomes {0.5, 0.5, 0.5}.
Tween Scale(Transform* t, float uniform, float d) {
    return Tween(TweenKinds::LocalScale(t, {uniform, uniform, uniform}, d));
}

// Punches and shakes take a strength per axis instead of an end value. The six helpers differ only
// in the factory and in the channel, which selects position, rotation or scale; o is passed
// through unchanged.
Tween PunchPosition(Transform* t, Vector3 s, float d, const Oscillation& o) {
    return Tween(TweenKinds::Punch(t, TransformChannel::Position, s, d, o));
}
Tween PunchRotation(Transform* t, Vector3 s, float d, const Oscillation& o) {
    return Tween(TweenKinds::Punch(t, TransformChannel::Rotation, s, d, o));
}
Tween PunchScale(Transform* t, Vector3 s, float d, const Oscillation& o) {
    return Tween(TweenKinds::Punch(t, TransformChannel::Scale, s, d, o));
}
Tween ShakePosition(Transform* t, Vector3 s, float d, const Oscillation& o) {
    return Tween(TweenKinds::Shake(t, TransformChannel::Position, s, d, o));
}
Tween ShakeRotation(Transform* t, Vector3 s, float d, const Oscillation& o) {
    return Tween(TweenKinds::Shake(t, TransformChannel::Rotation, s, d, o));
}
Tween ShakeScale(Transform* t, Vector3 s, float d, const Oscillation& o) {
    return Tween(TweenKinds::Shake(t, TransformChannel::Scale, s, d, o));
}
Tween Path(Transform* t, std::vector<Vector3> points, float d, const PathOptions& options) {
    return Tween(TweenKinds::Path(t, std::move(points), d, options));
}

// Engine:: is required on the type, as Color alone would name this function.
Tween Color(SpriteRenderer* r, Engine::Color to, float d) {
    return Tween(TweenKinds::SpriteColor(r, to, d));
}
Tween Fade(SpriteRenderer* r, float alpha, float d) {
    return Tween(TweenKinds::SpriteAlpha(r, alpha, d));
}
Tween LineColors(LineRenderer* r, Engine::Color startTo, Engine::Color endTo, float d) {
    return Tween(TweenKinds::LineColors(r, startTo, endTo, d));
}
Tween MaterialColor(Renderer* r, Engine::Color to, float d) {
    return Tween(TweenKinds::MaterialColor(r, to, d));
}
Tween MaterialFade(Renderer* r, float alpha, float d) {
    return Tween(TweenKinds::MaterialAlpha(r, alpha, d));
}
// The name is taken by value and moved on, so the caller's string need not outlive the call.
Tween MaterialFloat(Renderer* r, std::string name, float to, float d) {
    return Tween(TweenKinds::MaterialFloat(r, std::move(name), to, d));
}

// The callback is the timer's completion: Kill() before then drops it, while Kill(true) or
// Complete() brings it forward. The tween is named first because the chained setters return a
// reference to it, and the handle is then returned by value.
Tween DelayedCall(Object* owner, float seconds, Callback fn) {
    Tween t(TweenKinds::Timer(owner, seconds));
    t.Ease(Engine::Ease::Linear).OnComplete(std::move(fn));
    return t;
}

// The sequence comes back empty; Append, Join and Insert then take other handles and pass on their
// ids.
Sequence NewSequence(Object* owner) {
    return Sequence(TweenKinds::Sequence(owner));
}

// Any pointer converts to const void*, so the compiler cannot catch a wrong target. Pass the
// transform, renderer or value owner the tween was made on; for everything on a scene object use
// KillOn.
int Kill(const void* target, bool complete) {
    return TweenRunner::KillTweensOf(target, complete);
}
// Covers the object's components too, and like Kill returns the runner's count.
int KillOn(const GameObject* go, bool complete) {
    return TweenRunner::KillTweensOn(go, complete);
}

}  // namespace Engine::Motion
