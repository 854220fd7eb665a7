#pragma once

#include <functional>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/tween/Motion.h"
#include "framework/tweens/TweenAnimationEnums.h"
#include "framework/tweens/TweenEase.h"
#include "framework/tweens/TweenProperties.h"

namespace Vantix::Tweening::Effect {

using Action = std::function<void()>;

// The slots an effect host calls; every one does nothing here.
class RootClass {
public:
    virtual ~RootClass() = default;
    virtual void PlayTween() {}
    virtual void SetupProperties() {}
    virtual void RewindProperties() {}
    virtual bool TargetIsNull() { return false; }
    virtual std::string DurationText() { return "Duration"; }
    virtual void Play() {}
    virtual void Pause() {}
    virtual void StopTween() {}
    virtual void CompleteTween() {}
    virtual Systems::TweenAnimationEvent GetEventOption() { return Systems::TweenAnimationEvent::OnStart; }
    virtual void SetEventOption(Systems::TweenAnimationEvent) {}
    virtual void SetAction(Action /*eventStart*/, Action /*eventComplete*/) {}
};

// Timing, ease and cycles shared by every effect, and control of the tween last built.
class BaseClass : public RootClass {
public:
    float Duration = 1;
    float Delay = 0;
    bool IgnoreTimescale = false;
    TweenEase Ease = Engine::Ease::OutBack;
    Engine::AnimationCurve CustomCurve = LinearCurve();
    int Loops = 1;
    Engine::LoopMode LoopMode = Engine::LoopMode::Restart;

    Systems::TweenAnimationEvent eventOption = Systems::TweenAnimationEvent::None;
    Engine::Motion::Tween thisTween;
    Action event_OnStart;
    Action event_OnComplete;

    virtual bool LoopModeShowIf() { return Loops > 1 || Loops < 0; }
    virtual bool EaseShowIf() { return Ease.IsCustom(); }
    // The authoring rules for edited cycles: 0 is one cycle, any negative is endless, and a
    // single cycle always restarts.
    void OnValidate();

    // Resumes a paused tween and leaves a running one alone; otherwise builds a new one.
    void Play() override;
    void Pause() override;
    void StopTween() override;
    void CompleteTween() override;
    Systems::TweenAnimationEvent GetEventOption() override { return eventOption; }
    void SetEventOption(Systems::TweenAnimationEvent option) override { eventOption = option; }
    void SetAction(Action eventStart, Action eventComplete) override;

protected:
    // The start callback, raised when a tween is built (before its delay runs).
    void RaiseStart();
    // Takes a tween built by the class as thisTween with the shared settings.
    void Launch(Engine::TweenId id);
    // The same for punches and shakes: their ease shapes each swing, a custom curve is not used
    // and the cycle mode plays no part.
    void LaunchOscillation(Engine::TweenId id);

private:
    void Finish(Engine::TweenId id, TweenEase ease, Engine::LoopMode mode);
};

// An effect on one property of one target, described by a trait of TweenProperties.h.
template <typename P>
class PropertyEffect : public BaseClass {
public:
    using Target = typename P::Target;
    using Value = typename P::Value;

    Value EndValue = P::Default();
    Engine::Ref<Target> target;

    void PlayTween() override {
        RaiseStart();
        if (Target* t = target.Get()) Launch(P::To(t, EndValue, Duration));
    }
    void SetupProperties() override {
        if (Target* t = target.Get()) start_ = Props::Save<P>(t);
    }
    void RewindProperties() override {
        if (Target* t = target.Get()) Props::Restore<P>(t, start_);
    }
    bool TargetIsNull() override { return !target; }
    std::string DurationText() override { return "Duration"; }

protected:
    typename P::Stored start_{};
};

// A rotation effect; RightWay and AddAxis read the current angles when the tween is built.
template <typename P>
class RotationEffect : public PropertyEffect<P> {
public:
    Systems::RotateMode RotateMode = Systems::RotateMode::FastWay;

    void PlayTween() override {
        this->RaiseStart();
        if (auto* t = this->target.Get()) this->Launch(P::To(t, this->EndValue, this->Duration, RotateMode));
    }
};

// A punch or shake of a local transform property. The start value kept for a rewind is the
// world position or world rotation for those channels, the local scale for scale.
template <Engine::TransformChannel Channel, bool IsShake>
class OscillationEffect : public BaseClass {
public:
    using Target = Engine::Transform;
    using Value = Engine::Vector3;

    Engine::Vector3 EndValue{1, 1, 1};
    int Vibrato = 10;
    float Elasticity = 1;
    bool FadeOut = true;
    Engine::Ref<Engine::Transform> target;

    void PlayTween() override {
        RaiseStart();
        Engine::Transform* t = target.Get();
        if (!t) return;
        Engine::Oscillation o{static_cast<float>(Vibrato), FadeOut, 1 - Elasticity};
        LaunchOscillation(IsShake ? Engine::TweenKinds::Shake(t, Channel, EndValue, Duration, o)
                                  : Engine::TweenKinds::Punch(t, Channel, EndValue, Duration, o));
    }
    void SetupProperties() override {
        Engine::Transform* t = target.Get();
        if (!t) return;
        if (Channel == Engine::TransformChannel::Position) start_ = t->position();
        if (Channel == Engine::TransformChannel::Rotation) start_ = t->eulerAngles();
        if (Channel == Engine::TransformChannel::Scale) start_ = t->localScale();
    }
    void RewindProperties() override {
        Engine::Transform* t = target.Get();
        if (!t) return;
        if (Channel == Engine::TransformChannel::Position) t->SetPosition(start_);
        if (Channel == Engine::TransformChannel::Rotation) t->SetEulerAngles(start_);
        if (Channel == Engine::TransformChannel::Scale) t->SetLocalScale(start_);
    }
    bool TargetIsNull() override { return !target; }
    std::string DurationText() override { return "Duration"; }

private:
    Engine::Vector3 start_{};
};

}  // namespace Vantix::Tweening::Effect
