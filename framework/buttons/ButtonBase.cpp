#include "framework/buttons/ButtonBase.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Vantix::Tools::UI {

void ButtonBase::Interactable(bool value) {
    interactable = value;
    if (!value && isPressed) {
        isPressed = false;
        pointID = -1;
        ScaleContent(1, false);
    }
    ApplyHandle();
}

void ButtonBase::ApplyHandle() {
    if (useInteractEffect && interactEffectHandle) interactEffectHandle->Handle(interactable);
}

void ButtonBase::FixSize() {
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    Engine::Graphic* graphic = targetGraphic.Get();
    Engine::Transform* content = _content.Get();
    if (!rect || !graphic || !content || !graphic->rectTransform()) return;
    Engine::Vector2 size = graphic->rectTransform()->rect().size() *
                           (graphic->transform()->localScale().x * content->localScale().x);
    rect->SetSizeWithCurrentAnchors(true, size.x);
    rect->SetSizeWithCurrentAnchors(false, size.y);
}

void ButtonBase::OnPointerExit(Engine::PointerEventData&) {
    isInside = false;
}

void ButtonBase::OnPointerEnter(Engine::PointerEventData&) {
    isInside = true;
}

void ButtonBase::OnPointerDown(Engine::PointerEventData& e) {
    if (!interactable || isPressed) return;
    isPressed = true;
    // A press reaches only the element under the pointer; a pointer resting on the button since
    // before it was last disabled is never entered again.
    isInside = true;
    pointID = e.pointerId;
    ScaleContent(0.9f, false);
}

void ButtonBase::OnPointerUp(Engine::PointerEventData& e) {
    if (!interactable || !isPressed || e.pointerId != pointID) return;
    isPressed = false;
    if (isInside && e.eligibleForClick) {
        Engine::Ref<ButtonBase> self(this);
        onClick.Invoke();
        // A listener may have closed the screen: its disable already settled the content.
        if (!self || !isActiveAndEnabled()) return;
    }
    ScaleContent(1, PulsesAfterRelease());
}

void ButtonBase::OnEnable() {
    ApplyHandle();
}

// A press whose release never arrives (the button went away while held) is dropped, so the
// button takes presses again when it comes back.
void ButtonBase::OnDisable() {
    StopEffect();
    if (Engine::Transform* content = _content.Get()) content->SetLocalScale(Engine::Vector3::One());
    isPressed = false;
    isInside = false;
    pointID = -1;
}

void ButtonBase::StopEffect() {
    effectTween.Kill();
}

void ButtonBase::ScaleContent(float to, bool pulseAfter) {
    StopEffect();
    Engine::Transform* content = _content.Get();
    if (!content) return;
    effectTween = Engine::Motion::Scale(content, to, pressSeconds_);
    effectTween.Ease(Engine::Ease::OutBack).Unscaled();
    if (pulseAfter) {
        Engine::Ref<ButtonBase> self(this);
        effectTween.OnComplete([self] {
            if (self && self->isActiveAndEnabled()) self->StartPulse();
        });
    }
}

void ButtonBase::Pulse(float factor, float duration) {
    StopEffect();
    Engine::Transform* content = _content.Get();
    if (!content) return;
    effectTween = Engine::Motion::Scale(content, factor, duration);
    effectTween.From(Engine::Vector3::One())
        .Ease(Engine::Ease::InOutSine)
        .Loops(-1, Engine::LoopMode::Yoyo)
        .Unscaled();
}

}  // namespace Vantix::Tools::UI
