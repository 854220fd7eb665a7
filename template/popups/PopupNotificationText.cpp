#include "template/popups/PopupNotificationText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace Pindle {

void PopupNotificationText::Start() {
    BasePopup::Start();
    if (Engine::RectTransform* box = target.Get()) rootPos = box->position();
}

void PopupNotificationText::OnDestroy() {
    if (_sequence.IsAlive()) _sequence.Cancel();
    BasePopup::OnDestroy();
}

void PopupNotificationText::Show(const std::string& message) {
    if (Engine::Label* label = _txtMain.Get()) label->SetText(message);
    if (Engine::CanvasGroup* group = canvasGroup.Get()) group->blocksRaycasts = true;
    ResetBox();
    if (_sequence.IsAlive())
        _sequence.Restart();
    else
        BuildSequence();
}

void PopupNotificationText::ResetBox() {
    Engine::RectTransform* box = target.Get();
    if (!box) return;
    const float h = box->rect().height;
    box->SetAnchoredPosition({box->anchoredPosition().x, _anchorY.x * h});
    box->SetLocalScale(Engine::Vector3::Zero());
    if (Engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = 0;
}

void PopupNotificationText::BuildSequence() {
    Engine::RectTransform* box = target.Get();
    Engine::CanvasGroup* group = canvasGroup.Get();
    if (!box || !group) return;
    const float h = box->rect().height;
    _sequence = Engine::Anim::NewSequence(this).SetIgnoreTimeScale(true);
    _sequence.Insert(
        0,
        Engine::Anim::Scale(box->gameObject(), Engine::Vector3::One(), _scaleDuration).SetEase(_scaleEase));
    _sequence.Insert(0, Engine::Anim::Descriptor(Engine::UITweens::GroupAlpha(group, 1, _fadeInDuration)));
    _sequence.Insert(
        0, Engine::Anim::Descriptor(Engine::UITweens::AnchoredPosition(
                                        box, {box->anchoredPosition().x, _anchorY.y * h}, _moveDuration))
               .SetEase(_moveEase));
    _sequence.Insert(_moveDuration + _fadeOutDelay,
                     Engine::Anim::Descriptor(Engine::UITweens::GroupAlpha(group, 0, _fadeOutDuration)));
    _sequence.AppendCallback([this] { ClosePopup(); });
}

void PopupNotificationText::ClosePopup() {
    if (Engine::RectTransform* box = target.Get()) box->SetPosition(rootPos);
    // Left open and transparent on the stack, it must not take the taps meant for what is under it.
    if (Engine::CanvasGroup* group = canvasGroup.Get()) group->blocksRaycasts = false;
}

}  // namespace Pindle
