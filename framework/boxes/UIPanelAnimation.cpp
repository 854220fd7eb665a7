/*
 * Plays the opening on enable and the closing on request. Both announce their start, then either
 * report completion at once (JustOpen, JustClose) or replace the current sequence with one holding
 * the playable effects side by side from time 0.
 */
#include "framework/boxes/UIPanelAnimation.h"

#include "engine/core/Ref.h"

namespace Vantix::Tweening {

void UIPanelAnimation::OnEnable() {
    Open();
}

void UIPanelAnimation::OnDestroy() {
    sequence.Kill();
}

void UIPanelAnimation::Restart() {
    sequence.Kill();
    sequence = Engine::Motion::NewSequence(this);
    sequence.Ease(Engine::kDefaultEase).Loops(1, Engine::LoopMode::Restart).Unscaled(IgnoreTimescale);
}

void UIPanelAnimation::Open() {
    Engine::Ref<UIPanelAnimation> self(this);
    onStart.Invoke();
    // A start listener may destroy this component, so the reference is checked before any member
    // is read.
    if (!self) return;
    if (JustOpen) {
        onComplete.Invoke();
        return;
    }
    Restart();
    for (auto& effect : GroupEffects) {
        if (!effect || effect->TargetIsNull()) continue;
        // Runs even when the effect skips its opening tween, so the property still takes its start
        // value.
        effect->OnStart();
        if (effect->CanPlayOnOpen()) sequence.Insert(0, Engine::Motion::Handle(effect->NewTween(this)));
    }
    sequence.OnComplete([this] { onComplete.Invoke(); });
}

void UIPanelAnimation::CloseAnimation() {
    Engine::Ref<UIPanelAnimation> self(this);
    onReverseStart.Invoke();
    if (!self) return;
    if (JustClose) {
        onReverseComplete.Invoke();
        return;
    }
    Restart();
    for (auto& effect : GroupEffects) {
        if (!effect || effect->TargetIsNull()) continue;
        if (effect->CanPlayOnClose()) sequence.Insert(0, Engine::Motion::Handle(effect->ReverseTween(this)));
    }
    sequence.OnComplete([this] { onReverseComplete.Invoke(); });
}

}  // namespace Vantix::Tweening
