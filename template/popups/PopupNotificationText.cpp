#include "template/popups/PopupNotificationText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Pindle {

namespace {

Engine::Anim::Descriptor Fade(Engine::CanvasGroup* group, float from, float to, float time) {
    Engine::Ref<Engine::CanvasGroup> target = group;
    return Engine::Anim::Value<float>(group, from, to, time, [target](float a) {
        if (Engine::CanvasGroup* g = target.Get()) g->alpha = a;
    });
}

}  // namespace

void PopupNotificationText::Start() {
    BasePopup::Start();
    // World positions of UI are only current once the canvas has been laid out.
    Engine::Canvas::UpdateAllLayouts();
    if (Engine::RectTransform* box = target.Get()) {
        rootPos = box->position();
        rootAnchored_ = box->anchoredPosition();
    }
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
    // Linear overall, so each step keeps its own time and ease.
    _sequence = Engine::Anim::NewSequence(this).SetEase(Engine::Ease::Linear).SetIgnoreTimeScale(true);
    _sequence.Insert(
        0,
        Engine::Anim::Scale(box->gameObject(), Engine::Vector3::One(), _scaleDuration).SetEase(_scaleEase));
    _sequence.Insert(0, Fade(group, 0, 1, _fadeInDuration));
    Engine::Ref<Engine::RectTransform> rect = box;
    _sequence.Insert(
        0, Engine::Anim::Value<float>(box, _anchorY.x * h, _anchorY.y * h, _moveDuration, [rect](float y) {
               if (Engine::RectTransform* r = rect.Get())
                   r->SetAnchoredPosition({r->anchoredPosition().x, y});
           }).SetEase(_moveEase));
    _sequence.Insert(_moveDuration + _fadeOutDelay, Fade(group, 1, 0, _fadeOutDuration));
    _sequence.AppendCallback([this] { ClosePopup(); });
}

void PopupNotificationText::ClosePopup() {
    // Back by its anchored place, which, unlike a world position, holds when the window is resized.
    if (Engine::RectTransform* box = target.Get()) box->SetAnchoredPosition(rootAnchored_);
    // Left open and transparent on the stack, it must not take the taps meant for what is under it.
    if (Engine::CanvasGroup* group = canvasGroup.Get()) group->blocksRaycasts = false;
}

}  // namespace Pindle
