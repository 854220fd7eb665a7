#pragma once

#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenRunner.h"
#include "framework/tweens/RotateMode.h"
#include "framework/tweens/TweenEase.h"
#include "framework/tweens/TweenProperties.h"

// The threads of a looping group animation (UIGroupAnimation): each places its property at a
// start value and tweens it to an end value, all together.
namespace Vantix::Tweening::Group {

// The slots a group animation calls. `owner` is the object that a tween without a target (a
// delay) belongs to.
class RootThread {
public:
    virtual ~RootThread() = default;
    virtual Engine::TweenId NewTween(Engine::Object* /*owner*/) { return {}; }
    virtual bool TargetIsNull() { return false; }
    virtual void OnStart() {}
    virtual std::string GetName() { return "Base"; }
};

// A pause with no target: it can lengthen a cycle of the group.
class Delay final : public RootThread {
public:
    float Duration = 1;
    Engine::TweenId NewTween(Engine::Object* owner) override;
    std::string GetName() override { return "Delay Time"; }
};

class BaseThread : public RootThread {
public:
    float Duration = 1;
    TweenEase Ease = Engine::Ease::InOutSine;
    Engine::AnimationCurve CustomCurve = LinearCurve();
    virtual bool EaseShowIf() { return Ease.IsCustom(); }
};

// Made once the thread's tween is built: its ease, one cycle, no delays.
Engine::TweenId Shape(Engine::TweenId id, TweenEase ease, const Engine::AnimationCurve& curve);

template <typename P>
class TargetThread : public BaseThread {
public:
    using Target = typename P::Target;
    using Value = typename P::Value;

    Value StartValue = P::Default();
    Value EndValue = P::Default();
    Engine::Ref<Target> target;

    Engine::TweenId NewTween(Engine::Object*) override {
        Target* t = target.Get();
        return t ? Shape(To(t, EndValue, Duration), Ease, CustomCurve) : Engine::TweenId{};
    }
    bool TargetIsNull() override { return !target; }
    void OnStart() override {
        if (Target* t = target.Get()) P::Set(t, StartValue);
    }
    std::string GetName() override {
        Target* t = target.Get();
        return t ? "Target - " + t->gameObject()->name : "Target Is Null";
    }

protected:
    virtual Engine::TweenId To(Target* t, Value v, float duration) { return P::To(t, v, duration); }
};

template <typename P>
class RotationThread : public TargetThread<P> {
public:
    Systems::RotateMode RotateMode = Systems::RotateMode::FastWay;

protected:
    Engine::TweenId To(typename P::Target* t, typename P::Value v, float duration) override {
        return P::To(t, v, duration, RotateMode);
    }
};

class Move final : public TargetThread<Props::WorldPosition> {};
class LocalMove final : public TargetThread<Props::LocalPosition> {};
class Rotate final : public RotationThread<Props::WorldEuler> {};
class LocalRotate final : public RotationThread<Props::LocalEuler> {};
class Scale final : public TargetThread<Props::UniformScale> {};
class Anchor2D final : public TargetThread<Props::Anchor2D> {};
class Anchor3D final : public TargetThread<Props::Anchor3D> {};
class ColorImage final : public TargetThread<Props::ImageColor> {};
class ColorSprite final : public TargetThread<Props::SpriteColor> {};
class FadeImage final : public TargetThread<Props::ImageAlpha> {};
class FadeSprite final : public TargetThread<Props::SpriteAlpha> {};

}  // namespace Vantix::Tweening::Group
