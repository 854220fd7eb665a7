/*
 * Builds tweens for common engine properties. The property builders check their target and then
 * hand the runner a driver: getter and setter lambdas for plain values, or an oscillation or path
 * driver for transforms. The lambdas hold raw pointers, so the tweened object is also made the
 * owner, whose alive flag the runner tests before it captures or evaluates.
 */
#include "engine/tween/TweenKinds.h"

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/OscillationDriver.h"
#include "engine/tween/PathDriver.h"

namespace Engine::TweenKinds {
namespace {
// Returns a reference so that one helper both reads and writes an axis. Anything but 0 and 1 means
// z, which is why PositionAxis checks the range first.
float& AxisOf(Vector3& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

// The transform is both owner and target, and its game object is the wider key, so a kill by
// either one finds the tween. Callers must check t first, since it is dereferenced here.
template <typename T>
TweenId OnTransform(Transform* t, std::function<T()> get, std::function<void(T)> set, T to, float duration) {
    return TweenRunner::Create<ValueDriver<T>>(t, t, t->gameObject(), duration, std::move(get),
                                               std::move(set), to);
}

TweenId Oscillate(Transform* t, TransformChannel channel, OscillationDriver::Style style, Vector3 strength,
                  float duration, const Oscillation& o) {
    if (!CheckTarget(t)) return {};
    // The duration goes in twice: for the runner's timeline and for the driver's segment count. A
    // new seed per tween makes two shakes started together move differently.
    return TweenRunner::Create<OscillationDriver>(t, t, t->gameObject(), duration, t, channel, style,
                                                  strength, duration, o, TweenRunner::NextSeed());
}
}  // namespace

// Tests the pointer alone; whether the owner is still alive is tested when the runner creates the
// tween.
bool CheckTarget(const void* target) {
    if (target) return true;
    Debug::LogWarning("Tween not created: its target is missing");
    return false;
}

// Null passes through both casts and comes back as null, as does an object that is neither a
// component nor a game object.
GameObject* SceneObjectOf(const Object* o) {
    if (auto* c = dynamic_cast<const Component*>(o)) return c->gameObject();
    return const_cast<GameObject*>(dynamic_cast<const GameObject*>(o));
}

TweenId Position(Transform* t, Vector3 to, float duration, Space space) {
    if (!CheckTarget(t)) return {};
    if (space == Space::World)
        return OnTransform<Vector3>(
            t, [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, to, duration);
    return OnTransform<Vector3>(
        t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, to, duration);
}

TweenId PositionAxis(Transform* t, int axis, float to, float duration, Space space) {
    if (!CheckTarget(t)) return {};
    if (axis < 0 || axis > 2) {
        Debug::LogWarning(Format("Tween not created: axis {0} is not x, y or z", axis));
        return {};
    }
    if (space == Space::World)
        return OnTransform<float>(
            t,
            [t, axis] {
                Vector3 p = t->position();
                return AxisOf(p, axis);
            },
            [t, axis](float v) {
                // Read afresh on each write, so the other axes keep what another tween or script
                // has just set.
                Vector3 p = t->position();
                AxisOf(p, axis) = v;
                t->SetPosition(p);
            },
            to, duration);
    return OnTransform<float>(
        t,
        [t, axis] {
            Vector3 p = t->localPosition();
            return AxisOf(p, axis);
        },
        [t, axis](float v) {
            Vector3 p = t->localPosition();
            AxisOf(p, axis) = v;
            t->SetLocalPosition(p);
        },
        to, duration);
}

TweenId Rotation(Transform* t, Vector3 eulerTo, float duration, Space space, RotateMode mode) {
    // The overload checks the target, so a null t is logged once. As a quaternion, 360 degrees
    // equals 0; the other modes tween the angles as plain numbers, which keeps full turns.
    if (mode == RotateMode::ShortWay) return Rotation(t, Quaternion::Euler(eulerTo), duration, space);
    if (!CheckTarget(t)) return {};
    if (space == Space::World)
        return OnTransform<Vector3>(
            t, [t] { return t->eulerAngles(); }, [t](Vector3 v) { t->SetEulerAngles(v); }, eulerTo, duration);
    return OnTransform<Vector3>(
        t, [t] { return t->localEulerAngles(); }, [t](Vector3 v) { t->SetLocalEulerAngles(v); }, eulerTo,
        duration);
}

TweenId Rotation(Transform* t, Quaternion to, float duration, Space space) {
    if (!CheckTarget(t)) return {};
    if (space == Space::World)
        return OnTransform<Quaternion>(
            t, [t] { return t->rotation(); }, [t](Quaternion q) { t->SetRotation(q); }, to, duration);
    return OnTransform<Quaternion>(
        t, [t] { return t->localRotation(); }, [t](Quaternion q) { t->SetLocalRotation(q); }, to, duration);
}

TweenId LocalScale(Transform* t, Vector3 to, float duration) {
    if (!CheckTarget(t)) return {};
    return OnTransform<Vector3>(
        t, [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, to, duration);
}

TweenId Punch(Transform* t, TransformChannel channel, Vector3 strength, float duration,
              const Oscillation& o) {
    return Oscillate(t, channel, OscillationDriver::Style::Punch, strength, duration, o);
}

TweenId Shake(Transform* t, TransformChannel channel, Vector3 strength, float duration,
              const Oscillation& o) {
    return Oscillate(t, channel, OscillationDriver::Style::Shake, strength, duration, o);
}

TweenId Path(Transform* t, std::vector<Vector3> points, float duration, const PathOptions& options) {
    if (!CheckTarget(t)) return {};
    // Only a warning: the tween is still created, runs its time and fires its callbacks.
    if (points.empty()) Debug::LogWarning("Path tween has no points; it moves nothing");
    return TweenRunner::Create<PathDriver>(t, t, t->gameObject(), duration, t, std::move(points), options);
}

TweenId SpriteColor(SpriteRenderer* r, Color to, float duration) {
    return Field(r, &SpriteRenderer::color, to, duration);
}

TweenId SpriteAlpha(SpriteRenderer* r, float to, float duration) {
    if (!CheckTarget(r)) return {};
    return Value<float>(
        r, [r] { return r->color.a; }, [r](float a) { r->color.a = a; }, to, duration);
}

TweenId LineColors(LineRenderer* r, Color startTo, Color endTo, float duration) {
    if (!CheckTarget(r)) return {};
    // Both colours travel as one value, so they share one ease and one handle.
    return Value<ColorPair>(
        r,
        [r] {
            return ColorPair{r->startColor, r->endColor};
        },
        [r](ColorPair c) {
            r->startColor = c.start;
            r->endColor = c.end;
        },
        ColorPair{startTo, endTo}, duration);
}

TweenId MaterialColor(Renderer* r, Color to, float duration) {
    if (!CheckTarget(r)) return {};
    // The material is looked up on each call, so one swapped in midway receives the later writes.
    // With no material the getter reports white and the setter does nothing.
    return Value<Color>(
        r, [r] { return r->sharedMaterial ? r->sharedMaterial->color : Color::White(); },
        [r](Color c) {
            if (r->sharedMaterial) r->sharedMaterial->color = c;
        },
        to, duration);
}

TweenId MaterialAlpha(Renderer* r, float to, float duration) {
    if (!CheckTarget(r)) return {};
    return Value<float>(
        r, [r] { return r->sharedMaterial ? r->sharedMaterial->color.a : 1.0f; },
        [r](float a) {
            if (r->sharedMaterial) r->sharedMaterial->color.a = a;
        },
        to, duration);
}

TweenId MaterialFloat(Renderer* r, std::string name, float to, float duration) {
    if (!CheckTarget(r)) return {};
    // Each lambda keeps its own copy of name, since the parameter is gone by the time they run.
    return Value<float>(
        r, [r, name] { return r->sharedMaterial ? r->sharedMaterial->GetFloat(name) : 0.0f; },
        [r, name](float v) {
            if (!r->sharedMaterial) return;
            // Write in place: building the key every update would allocate.
            auto& floats = r->sharedMaterial->floats;
            // The first write may add the entry; later ones find it and overwrite it.
            if (auto it = floats.find(name); it != floats.end())
                it->second = v;
            else
                floats.emplace(name, v);
        },
        to, duration);
}

TweenId Timer(Object* owner, float seconds) {
    if (!CheckTarget(owner)) return {};
    // No driver is attached, so only the time and the callbacks run.
    return TweenRunner::CreateEmpty(owner, seconds);
}

TweenId Sequence(Object* owner) {
    if (!CheckTarget(owner)) return {};
    return TweenRunner::CreateSequence(owner);
}

}  // namespace Engine::TweenKinds
