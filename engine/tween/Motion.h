#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/tween/TweenKinds.h"

namespace Engine {

class GameObject;

// The first call shape: helpers on targets that return a tween with chained settings, and
// sequences assembled from them.
//   Motion::Move(t, {0, 1.5f, 0}, 0.5f).Ease(Ease::InBack).OnComplete(done);
//   auto seq = Motion::NewSequence(this);
//   seq.Append(Motion::Scale(t, 0.0f, 0.25f)).AppendCallback(swap).Append(Motion::Scale(t, 1.0f, 0.35f));
// Tweens play by themselves from the next tween stage; keep the handle only to control them.
namespace Motion {

using Callback = TweenRunner::Callback;

class Handle {
public:
    Handle() = default;
    explicit Handle(TweenId id) : id_(id) {}
    TweenId Id() const { return id_; }
    bool IsAlive() const { return TweenRunner::IsAlive(id_); }
    bool IsPlaying() const { return TweenRunner::IsPlaying(id_); }
    // Stops where it stands (complete = true: jumps to the end and completes first).
    void Kill(bool complete = false) const { TweenRunner::Kill(id_, complete); }
    void Complete() const { TweenRunner::Complete(id_); }
    void Pause() const { TweenRunner::Pause(id_); }
    void Play() const { TweenRunner::Play(id_); }
    void Restart() const { TweenRunner::Restart(id_); }

protected:
    TweenId id_;
};

template <typename Self>
class Chain : public Handle {
public:
    using Handle::Handle;
    Self& Ease(Engine::Ease e) { return Do(TweenRunner::SetEase, e); }
    Self& Ease(EaseFunction curve) { return Do(TweenRunner::SetCustomEase, std::move(curve)); }
    Self& Delay(float seconds) { return Do(TweenRunner::SetDelay, seconds); }
    // A hold at the end of every cycle, counted in the cycle.
    Self& EndDelay(float seconds) { return Do(TweenRunner::SetEndDelay, seconds); }
    Self& Loops(int count, LoopMode mode = LoopMode::Restart) {
        TweenRunner::SetLoops(id_, count, mode);
        return static_cast<Self&>(*this);
    }
    Self& Unscaled(bool on = true) { return Do(TweenRunner::SetUnscaledTime, on); }
    Self& FixedStep(bool on = true) { return Do(TweenRunner::SetFixedStep, on); }
    Self& OnStart(Callback fn) { return Do(TweenRunner::OnStart, std::move(fn)); }
    Self& OnUpdate(Callback fn) { return Do(TweenRunner::OnUpdate, std::move(fn)); }
    Self& OnStepComplete(Callback fn) { return Do(TweenRunner::OnStepComplete, std::move(fn)); }
    Self& OnComplete(Callback fn) { return Do(TweenRunner::OnComplete, std::move(fn)); }
    Self& OnKill(Callback fn) { return Do(TweenRunner::OnKill, std::move(fn)); }

private:
    template <typename F, typename A>
    Self& Do(F f, A&& a) {
        f(id_, std::forward<A>(a));
        return static_cast<Self&>(*this);
    }
};

class Tween : public Chain<Tween> {
public:
    using Chain::Chain;
    // An explicit start value of the tweened property's type; without one the tween starts from
    // the property's value when it first plays.
    template <typename T>
    Tween& From(const T& value) {
        TweenRunner::SetFrom(id_, value);
        return *this;
    }
};

class Sequence : public Chain<Sequence> {
public:
    using Chain::Chain;
    Sequence& Append(const Handle& h) { return Do2(TweenRunner::Append, h); }
    Sequence& Join(const Handle& h) { return Do2(TweenRunner::Join, h); }
    Sequence& Insert(float time, const Handle& h) {
        TweenRunner::Insert(id_, time, h.Id());
        return *this;
    }
    Sequence& AppendCallback(Callback fn) {
        TweenRunner::AppendCallback(id_, std::move(fn));
        return *this;
    }
    Sequence& InsertCallback(float time, Callback fn) {
        TweenRunner::InsertCallback(id_, time, std::move(fn));
        return *this;
    }
    Sequence& AppendInterval(float seconds) {
        TweenRunner::AppendInterval(id_, seconds);
        return *this;
    }

private:
    Sequence& Do2(void (*f)(TweenId, TweenId), const Handle& h) {
        f(id_, h.Id());
        return *this;
    }
};

Tween Move(Transform* t, Vector3 to, float duration);
Tween LocalMove(Transform* t, Vector3 to, float duration);
Tween MoveX(Transform* t, float to, float duration);
Tween MoveY(Transform* t, float to, float duration);
Tween LocalMoveX(Transform* t, float to, float duration);
Tween LocalMoveY(Transform* t, float to, float duration);
Tween Rotate(Transform* t, Vector3 euler, float duration, RotateMode mode = RotateMode::ShortWay);
Tween LocalRotate(Transform* t, Vector3 euler, float duration, RotateMode mode = RotateMode::ShortWay);
Tween Scale(Transform* t, Vector3 to, float duration);
Tween Scale(Transform* t, float uniform, float duration);

Tween PunchPosition(Transform* t, Vector3 strength, float duration, const Oscillation& o = {});
Tween PunchRotation(Transform* t, Vector3 strength, float duration, const Oscillation& o = {});
Tween PunchScale(Transform* t, Vector3 strength, float duration, const Oscillation& o = {});
Tween ShakePosition(Transform* t, Vector3 strength, float duration, const Oscillation& o = {});
Tween ShakeRotation(Transform* t, Vector3 strength, float duration, const Oscillation& o = {});
Tween ShakeScale(Transform* t, Vector3 strength, float duration, const Oscillation& o = {});
Tween Path(Transform* t, std::vector<Vector3> points, float duration, const PathOptions& options = {});

Tween Color(SpriteRenderer* r, Engine::Color to, float duration);
Tween Fade(SpriteRenderer* r, float alpha, float duration);
Tween LineColors(LineRenderer* r, Engine::Color startTo, Engine::Color endTo, float duration);
Tween MaterialColor(Renderer* r, Engine::Color to, float duration);
Tween MaterialFade(Renderer* r, float alpha, float duration);
Tween MaterialFloat(Renderer* r, std::string name, float to, float duration);

// Any value through a getter and setter, owned by `owner` (the value's holder or the creator).
template <typename T>
Tween Value(Object* owner, std::type_identity_t<std::function<T()>> get,
            std::type_identity_t<std::function<void(T)>> set, T to, float duration) {
    return Tween(TweenKinds::Value<T>(owner, std::move(get), std::move(set), to, duration));
}
// A plain value from `from` to `to`, handed to `onValue` on every update.
template <typename T>
Tween Value(Object* owner, T from, std::type_identity_t<T> to, float duration,
            std::type_identity_t<std::function<void(T)>> onValue) {
    return Tween(TweenKinds::ValueFrom<T>(owner, from, to, duration, std::move(onValue)));
}
template <typename C, typename T>
Tween Field(C* obj, T C::*field, std::type_identity_t<T> to, float duration) {
    return Tween(TweenKinds::Field(obj, field, to, duration));
}

// Runs `fn` after `seconds` unless the owner dies first.
Tween DelayedCall(Object* owner, float seconds, Callback fn);
Sequence NewSequence(Object* owner);

// Kills the tweens whose target is `target` (a transform, renderer or value owner).
int Kill(const void* target, bool complete = false);
// Kills the tweens on a scene object and its components.
int KillOn(const GameObject* go, bool complete = false);

}  // namespace Motion
}  // namespace Engine
