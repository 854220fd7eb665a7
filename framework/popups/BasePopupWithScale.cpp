/*
 * Drives a popup's opening and closing tweens through one stored sequence, which is cancelled
 * before a new one is built and again on destruction, so a push and a pop do not fight over the
 * same scale. The routine handed to the stack is separate from the tween: a push returns the base
 * one-frame routine while the scale-in goes on, a pop a wait as long as the scale-out.
 */
#include "framework/popups/BasePopupWithScale.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

void BasePopupWithScale::KillSequence() {
    if (sequencePopPush.IsAlive()) sequencePopPush.Cancel();
}

Engine::Routine BasePopupWithScale::PushRoutine(std::shared_ptr<const PopupInfo> info) {
    KillSequence();
    if (Engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = 1;
    if (Engine::GameObject* main = gMain.Get()) {
        main->transform()->SetLocalScale(Engine::Vector3::Zero());
        sequencePopPush = Engine::Anim::NewSequence(this).SetEase(Engine::Ease::Linear);
        sequencePopPush.Append(
            Engine::Anim::Scale(main, Engine::Vector3::One(), popPushTime).SetEase(Engine::Ease::OutBack));
    }
    return BasePopup::PushRoutine(std::move(info));
}

Engine::Routine BasePopupWithScale::PopRoutine() {
    KillSequence();
    sequencePopPush = Engine::Anim::NewSequence(this).SetEase(Engine::Ease::Linear);
    if (Engine::GameObject* main = gMain.Get())
        sequencePopPush.Append(
            Engine::Anim::Scale(main, Engine::Vector3::Zero(), popPushTime).SetEase(Engine::Ease::InBack));
    // Captured as a Ref, so a canvas group destroyed during the fade is skipped.
    Engine::Ref<Engine::CanvasGroup> group = canvasGroup;
    sequencePopPush.Join(Engine::Anim::Value<float>(this, 1.0f, 0.0f, popPushTime, [group](float a) {
                             if (Engine::CanvasGroup* g = group.Get()) g->alpha = a;
                         }).SetEase(Engine::Ease::InBack));
    // The scale and the fade both last popPushTime, so one wait covers them.
    return WaitPopTime(popPushTime);
}

Engine::Routine BasePopupWithScale::WaitPopTime(float seconds) {
    co_await Engine::WaitForSeconds{seconds};
}

void BasePopupWithScale::OnDestroy() {
    KillSequence();
    BasePopup::OnDestroy();
}
