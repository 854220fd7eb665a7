#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/ValueDriver.h"

namespace Engine {

class GameObject;
class LineRenderer;
class Renderer;
class SpriteRenderer;

// The property kinds of the tween core, each made in one call that both call shapes wrap. A
// missing target gets one log line and an empty handle. New kinds for other components go
// through Value, Field or Property: one line each, e.g.
//   TweenKinds::Field(camera, &Camera::orthographicSize, 4.0f, 0.5f)
//   TweenKinds::Property(source, &AudioSource::volume, &AudioSource::SetVolume, 0.0f, 1.0f)
namespace TweenKinds {

TweenId Position(Transform* t, Vector3 to, float duration, Space space = Space::World);
// One axis (0 x, 1 y, 2 z) of the position; the other axes are left to whatever else moves them.
TweenId PositionAxis(Transform* t, int axis, float to, float duration, Space space = Space::World);
TweenId Rotation(Transform* t, Vector3 eulerTo, float duration, Space space = Space::World,
                 RotateMode mode = RotateMode::ShortWay);
TweenId Rotation(Transform* t, Quaternion to, float duration, Space space = Space::World);
TweenId LocalScale(Transform* t, Vector3 to, float duration);

TweenId Punch(Transform* t, TransformChannel channel, Vector3 strength, float duration,
              const Oscillation& o = {});
TweenId Shake(Transform* t, TransformChannel channel, Vector3 strength, float duration,
              const Oscillation& o = {});
// Walks through `points` (the target jumps to the first when the walk starts).
TweenId Path(Transform* t, std::vector<Vector3> points, float duration, const PathOptions& options = {});

TweenId SpriteColor(SpriteRenderer* r, Color to, float duration);
TweenId SpriteAlpha(SpriteRenderer* r, float to, float duration);
TweenId LineColors(LineRenderer* r, Color startTo, Color endTo, float duration);
// The renderer's shared material at each update (nothing while it has none).
TweenId MaterialColor(Renderer* r, Color to, float duration);
TweenId MaterialAlpha(Renderer* r, float to, float duration);
TweenId MaterialFloat(Renderer* r, std::string name, float to, float duration);

// A tween with no property, for waits and delayed calls.
TweenId Timer(Object* owner, float seconds);
TweenId Sequence(Object* owner);

// The scene object a tween on `o` belongs to, for KillTweensOn: the object itself or a component's.
GameObject* SceneObjectOf(const Object* o);
bool CheckTarget(const void* target);

// A value read and written through a getter and setter, owned (and keyed) by `owner`.
template <typename T>
TweenId Value(Object* owner, std::function<T()> get, std::function<void(T)> set, T to, float duration,
              const void* target = nullptr) {
    if (!CheckTarget(owner)) return {};
    return TweenRunner::Create<ValueDriver<T>>(owner, target ? target : owner, SceneObjectOf(owner), duration,
                                               std::move(get), std::move(set), to);
}

// A plain value from `from` to `to`, handed to `onValue` on every update.
template <typename T>
TweenId ValueFrom(Object* owner, T from, T to, float duration, std::function<void(T)> onValue) {
    if (!CheckTarget(owner)) return {};
    return TweenRunner::Create<ValueDriver<T>>(owner, owner, SceneObjectOf(owner), duration, from,
                                               std::move(onValue), to);
}

// A public field of a component (or any engine object).
template <typename C, typename T>
TweenId Field(C* obj, T C::*field, T to, float duration) {
    if (!CheckTarget(obj)) return {};
    return Value<T>(
        obj, [obj, field] { return obj->*field; }, [obj, field](T v) { obj->*field = v; }, to, duration);
}

// A getter and setter pair of a component.
template <typename C, typename T, typename G, typename S>
TweenId Property(C* obj, G (C::*get)() const, void (C::*set)(S), T to, float duration) {
    if (!CheckTarget(obj)) return {};
    return Value<T>(
        obj, [obj, get] { return static_cast<T>((obj->*get)()); }, [obj, set](T v) { (obj->*set)(v); }, to,
        duration);
}

}  // namespace TweenKinds
}  // namespace Engine
