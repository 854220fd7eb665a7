#include "framework/buttons/SimpleButtonWithAnim.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UITweens.h"

namespace Vantix::Tools::UI {

void SimpleButtonWithAnim::OnEnable() {
    // Taken before the bob moves the icon, and even when no bob starts, so that a later stop
    // never sends the icon to a rest position it never had.
    TakeRest();
    if (interactable) StartBob();
    ApplyHandle();
}

void SimpleButtonWithAnim::OnDisable() {
    ButtonBase::OnDisable();
    StopBob();
}

void SimpleButtonWithAnim::Interactable(bool value) {
    ButtonBase::Interactable(value);
    if (!gameObject()->activeInHierarchy()) return;
    if (value && animTween.IsAlive()) return;
    StopBob();
    if (value) StartBob();
}

void SimpleButtonWithAnim::TakeRest() {
    if (!Icon) return;
    StartAnchorPos = Icon->anchoredPosition();
    hasRest_ = true;
}

void SimpleButtonWithAnim::StartBob() {
    if (!Icon) return;
    if (!hasRest_) TakeRest();
    animTween = Engine::Motion::Tween(Engine::UITweens::AnchoredPosition(Icon, EndValue, Duration));
    animTween.Ease(Engine::Ease::InOutSine).Loops(-1, Engine::LoopMode::Yoyo).Unscaled(IgnoreTimeScale);
}

void SimpleButtonWithAnim::StopBob() {
    animTween.Kill();
    if (!Icon) return;
    if (hasRest_)
        Icon->SetAnchoredPosition(StartAnchorPos);
    else
        TakeRest();
}

}  // namespace Vantix::Tools::UI
