/*
 * Builds the group's sequence anew on every enable and kills it on disable and destroy.
 */
#include "framework/boxes/UIGroupAnimation.h"

namespace Vantix::Tweening {

void UIGroupAnimation::OnValidate() {
    if (Loops == 0) Loops = 1;
    if (Loops < 0) Loops = -1;
    // Comes after both corrections above, so Loops 0 with Yoyo ends as 1 with Restart.
    if (Loops == 1 || LoopMode == Engine::LoopMode::Incremental) LoopMode = Engine::LoopMode::Restart;
}

void UIGroupAnimation::OnEnable() {
    sequence.Kill();
    sequence = Engine::Motion::NewSequence(this);
    sequence.Ease(Engine::kDefaultEase)
        .Loops(Loops, LoopMode)
        .Unscaled(UseUnscaleTime)
        .FixedStep(UseFixedUpdate);
    for (auto& thread : GroupEffects) {
        if (!thread || thread->TargetIsNull()) continue;
        thread->OnStart();
        // Inserted at time 0, so the threads run side by side, not in turn.
        sequence.Insert(0, Engine::Motion::Handle(thread->NewTween(this)));
    }
}

void UIGroupAnimation::OnDisable() {
    sequence.Kill();
}

void UIGroupAnimation::OnDestroy() {
    sequence.Kill();
}

}  // namespace Vantix::Tweening
