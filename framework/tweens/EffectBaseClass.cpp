/*
 * Controls the one tween handle that the play, pause, stop and complete calls share. Play reaches
 * a subclass's PlayTween, which builds a tween and hands its id to Launch or LaunchOscillation;
 * both end in Finish, which replaces the handle and applies the shared settings.
 */
#include "framework/tweens/EffectBaseClass.h"

#include "engine/tween/TweenRunner.h"

namespace Vantix::Tweening::Effect {

void BaseClass::OnValidate() {
    // Zero becomes 1 first, so that the last test also resets its loop mode.
    if (Loops == 0) Loops = 1;
    if (Loops < 0) Loops = -1;
    if (Loops == 1) LoopMode = Engine::LoopMode::Restart;
}

void BaseClass::Play() {
    if (thisTween.IsAlive()) {
        // A running tween already plays; building another would stack a second one on the
        // property (endless ones for ever).
        if (!thisTween.IsPlaying()) thisTween.Play();
        return;
    }
    PlayTween();
}

void BaseClass::Pause() {
    if (thisTween.IsAlive()) thisTween.Pause();
}

void BaseClass::StopTween() {
    thisTween.Kill();
}

void BaseClass::CompleteTween() {
    thisTween.Complete();
}

void BaseClass::SetAction(Action eventStart, Action eventComplete) {
    event_OnStart = std::move(eventStart);
    event_OnComplete = std::move(eventComplete);
}

void BaseClass::RaiseStart() {
    if (Systems::HasEvent(eventOption, Systems::TweenAnimationEvent::OnStart) && event_OnStart)
        event_OnStart();
}

void BaseClass::Launch(Engine::TweenId id) {
    Finish(id, Ease, LoopMode);
}

void BaseClass::LaunchOscillation(Engine::TweenId id) {
    // OutSine stands in for Custom, which would make ApplyEase sample the curve.
    Finish(id, Ease.IsCustom() ? TweenEase(Engine::Ease::OutSine) : Ease, Engine::LoopMode::Restart);
}

void BaseClass::Finish(Engine::TweenId id, TweenEase ease, Engine::LoopMode mode) {
    thisTween = Engine::Motion::Tween(id);
    // An empty id has already replaced the old handle, and gets no settings.
    if (!id) return;
    ApplyEase(id, ease, CustomCurve);
    thisTween.Loops(Loops, mode).Delay(Delay).EndDelay(0).Unscaled(IgnoreTimescale);
    if (Systems::HasEvent(eventOption, Systems::TweenAnimationEvent::OnComplete) && event_OnComplete)
        thisTween.OnComplete(event_OnComplete);
}

}  // namespace Vantix::Tweening::Effect
