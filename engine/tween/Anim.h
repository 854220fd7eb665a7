#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/tween/TweenKinds.h"

namespace Engine {

class GameObject;

// The second call shape: one descriptor per tween, started on a scene object and configured
// through setters; used by the template's popups, transitions, loading bar and effects.
//   Anim::Scale(gMain, Vector3::One(), 0.4f).SetEase(Ease::OutBack);
//   Anim::Value(this, 0.0f, 1.0f, 1.0f, [bar](float v) { bar->fillAmount = v; });
//   Anim::Cancel(container);
// Descriptors are light copies of a handle; a finished or cancelled tween ignores its setters.
namespace Anim {

using Callback = TweenRunner::Callback;

template <typename Self>
class Setters {
public:
    Setters() = default;
    explicit Setters(TweenId id) : id_(id) {}
    TweenId Id() const { return id_; }

    Self& SetEase(Ease e) { return Do(TweenRunner::SetEase, e); }
    Self& SetEaseCurve(EaseFunction curve) { return Do(TweenRunner::SetCustomEase, std::move(curve)); }
    Self& SetDelay(float seconds) { return Do(TweenRunner::SetDelay, seconds); }
    // count cycles (-1 endless) in the given mode.
    Self& SetLoops(int count, LoopMode mode = LoopMode::Restart) {
        TweenRunner::SetLoops(id_, count, mode);
        return static_cast<Self&>(*this);
    }
    // There and back, count cycles (each way is one), -1 endless.
    Self& SetPingPong(int count = -1) { return SetLoops(count, LoopMode::Yoyo); }
    Self& SetIgnoreTimeScale(bool on = true) { return Do(TweenRunner::SetUnscaledTime, on); }
    Self& SetUseFixedUpdate(bool on = true) { return Do(TweenRunner::SetFixedStep, on); }
    Self& SetOnStart(Callback fn) { return Do(TweenRunner::OnStart, std::move(fn)); }
    Self& SetOnUpdate(Callback fn) { return Do(TweenRunner::OnUpdate, std::move(fn)); }
    Self& SetOnComplete(Callback fn) { return Do(TweenRunner::OnComplete, std::move(fn)); }
    Self& SetOnKill(Callback fn) { return Do(TweenRunner::OnKill, std::move(fn)); }

    bool IsAlive() const { return TweenRunner::IsAlive(id_); }
    bool IsPlaying() const { return TweenRunner::IsPlaying(id_); }
    void Pause() const { TweenRunner::Pause(id_); }
    void Resume() const { TweenRunner::Play(id_); }
    void Restart() const { TweenRunner::Restart(id_); }
    // Stops where it stands; with callComplete it first jumps to the end and completes.
    void Cancel(bool callComplete = false) const { TweenRunner::Kill(id_, callComplete); }

protected:
    template <typename F, typename A>
    Self& Do(F f, A&& a) {
        f(id_, std::forward<A>(a));
        return static_cast<Self&>(*this);
    }
    TweenId id_;
};

class Descriptor : public Setters<Descriptor> {
public:
    using Setters::Setters;
    template <typename T>
    Descriptor& SetFrom(const T& value) {
        TweenRunner::SetFrom(id_, value);
        return *this;
    }
};

class Sequence : public Setters<Sequence> {
public:
    using Setters::Setters;
    template <typename D>
    Sequence& Append(const Setters<D>& d) {
        TweenRunner::Append(id_, d.Id());
        return *this;
    }
    template <typename D>
    Sequence& Join(const Setters<D>& d) {
        TweenRunner::Join(id_, d.Id());
        return *this;
    }
    template <typename D>
    Sequence& Insert(float time, const Setters<D>& d) {
        TweenRunner::Insert(id_, time, d.Id());
        return *this;
    }
    Sequence& AppendCallback(Callback fn) {
        TweenRunner::AppendCallback(id_, std::move(fn));
        return *this;
    }
    Sequence& AppendDelay(float seconds) {
        TweenRunner::AppendInterval(id_, seconds);
        return *this;
    }
};

Descriptor Move(GameObject* go, Vector3 to, float time);
Descriptor MoveLocal(GameObject* go, Vector3 to, float time);
Descriptor MoveX(GameObject* go, float to, float time);
Descriptor MoveY(GameObject* go, float to, float time);
Descriptor MoveLocalX(GameObject* go, float to, float time);
Descriptor MoveLocalY(GameObject* go, float to, float time);
Descriptor MoveLocalZ(GameObject* go, float to, float time);
Descriptor Scale(GameObject* go, Vector3 to, float time);
// Turns through the Euler angles as numbers (a full turn is 360).
Descriptor Rotate(GameObject* go, Vector3 euler, float time);
Descriptor RotateLocal(GameObject* go, Vector3 euler, float time);
Descriptor Path(GameObject* go, std::vector<Vector3> points, float time, const PathOptions& options = {});
Descriptor Alpha(SpriteRenderer* r, float to, float time);
Descriptor Color(SpriteRenderer* r, Engine::Color to, float time);

template <typename T>
Descriptor Value(Object* owner, T from, std::type_identity_t<T> to, float time,
                 std::type_identity_t<std::function<void(T)>> onValue) {
    return Descriptor(TweenKinds::ValueFrom<T>(owner, from, to, time, std::move(onValue)));
}
template <typename C, typename T>
Descriptor Field(C* obj, T C::*field, std::type_identity_t<T> to, float time) {
    return Descriptor(TweenKinds::Field(obj, field, to, time));
}

Descriptor DelayedCall(Object* owner, float time, Callback fn);
Sequence NewSequence(Object* owner);

// Cancels every tween on the scene object and its components; returns how many.
int Cancel(GameObject* go, bool callComplete = false);
bool IsTweening(GameObject* go);

}  // namespace Anim
}  // namespace Engine
