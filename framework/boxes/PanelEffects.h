#pragma once

#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenRunner.h"
#include "framework/tweens/RotateMode.h"
#include "framework/tweens/TweenEase.h"
#include "framework/tweens/TweenProperties.h"

// The effects of a screen's opening and closing animation (UIPanelAnimation): each places its
// property at a start value on open, then tweens it to an end value; the closing tween goes from
// wherever the property stands to a reverse end value.
namespace Vantix::Tweening::Panel {

// The slots a panel animation calls. `owner` is the object that a tween without a target (a
// delay) belongs to.
class RootEffect {
public:
    virtual ~RootEffect() = default;
    virtual Engine::TweenId NewTween(Engine::Object* /*owner*/) { return {}; }
    virtual Engine::TweenId ReverseTween(Engine::Object* /*owner*/) { return {}; }
    virtual bool TargetIsNull() { return false; }
    virtual bool CanPlayOnClose() { return false; }
    virtual bool CanPlayOnOpen() { return false; }
    virtual void OnStart() {}
    virtual std::string GetName() { return "Base"; }
};

// A pause with no target: it lengthens the opening or closing it is part of.
class Delay final : public RootEffect {
public:
    bool UseOpenEffect = true;
    float Duration = 1;
    bool UseCloseEffect = true;
    float DurationReverse = 1;

    Engine::TweenId NewTween(Engine::Object* owner) override;
    Engine::TweenId ReverseTween(Engine::Object* owner) override;
    bool CanPlayOnOpen() override { return UseOpenEffect; }
    bool CanPlayOnClose() override { return UseCloseEffect; }
    std::string GetName() override { return "Delay Time"; }
};

class BaseEffect : public RootEffect {
public:
    bool UseOpenEffect = true;
    float Duration = 1;
    float Delay = 0;
    TweenEase Ease = Engine::Ease::OutBack;
    Engine::AnimationCurve CustomCurve = LinearCurve();

    virtual bool EaseShowIf() { return Ease.IsCustom(); }
    bool CanPlayOnOpen() override { return UseOpenEffect; }
};

// Made once the tween of one direction is built: its ease, one cycle, its start delay.
Engine::TweenId Shape(Engine::TweenId id, float delay, TweenEase ease, const Engine::AnimationCurve& curve);

// One property of one target, described by a trait of TweenProperties.h.
template <typename P>
class TargetEffect : public BaseEffect {
public:
    using Target = typename P::Target;
    using Value = typename P::Value;

    Value StartValue = P::Default();
    Value EndValue = P::Default();
    bool UseCloseEffect = true;
    float DurationReverse = 1;
    float DelayReverse = 0;
    TweenEase EaseReverse = Engine::Ease::InBack;
    Engine::AnimationCurve CustomCurveReverse = LinearCurve();
    Value EndValueReverse = P::Default();
    Engine::Ref<Target> target;

    Engine::TweenId NewTween(Engine::Object*) override {
        Target* t = target.Get();
        return t ? Shape(To(t, EndValue, Duration), Delay, Ease, CustomCurve) : Engine::TweenId{};
    }
    Engine::TweenId ReverseTween(Engine::Object*) override {
        Target* t = target.Get();
        return t ? Shape(To(t, EndValueReverse, DurationReverse), DelayReverse, EaseReverse,
                         CustomCurveReverse)
                 : Engine::TweenId{};
    }
    bool TargetIsNull() override { return !target; }
    bool CanPlayOnClose() override { return UseCloseEffect; }
    void OnStart() override {
        if (Target* t = target.Get()) P::Set(t, StartValue);
    }
    std::string GetName() override {
        Target* t = target.Get();
        return t ? "Target - " + t->gameObject()->name : "Target Is Null";
    }
    virtual bool EaseReverseShowIf() { return EaseReverse.IsCustom(); }

protected:
    virtual Engine::TweenId To(Target* t, Value v, float duration) { return P::To(t, v, duration); }
};

template <typename P>
class RotationEffect : public TargetEffect<P> {
public:
    Systems::RotateMode RotateMode = Systems::RotateMode::FastWay;

protected:
    Engine::TweenId To(typename P::Target* t, typename P::Value v, float duration) override {
        return P::To(t, v, duration, RotateMode);
    }
};

class Move final : public TargetEffect<Props::WorldPosition> {};
class LocalMove final : public TargetEffect<Props::LocalPosition> {};
class Rotate final : public RotationEffect<Props::WorldEuler> {};
class LocalRotate final : public RotationEffect<Props::LocalEuler> {};
class Scale final : public TargetEffect<Props::UniformScale> {};
class Anchor2D final : public TargetEffect<Props::Anchor2D> {};
class Anchor3D final : public TargetEffect<Props::Anchor3D> {};
class Color final : public TargetEffect<Props::ImageColor> {};
class Fade final : public TargetEffect<Props::ImageAlpha> {};

}  // namespace Vantix::Tweening::Panel
