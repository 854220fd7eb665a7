/*
 * OnChangeState flips the state, slides the knob and then calls the callback, while SetState
 * stores a given state, places the knob at once and calls nothing. Both take the knob's place from
 * the image that ShowImages has just hidden.
 */
#include "framework/widgets/OnOffButton.h"

#include "engine/tween/Anim.h"

void OnOffButton::SetChangeStateCallback(std::function<void(bool)> callback) {
    onChangeStateCallback = std::move(callback);
}

void OnOffButton::OnChangeState() {
    State = !State;
    UpdateState();
    if (onChangeStateCallback) onChangeStateCallback(State);
}

void OnOffButton::ShowImages() {
    if (Engine::Image* bg = onBackground.Get()) bg->gameObject()->SetActive(State);
    if (Engine::GameObject* on = onImg.Get()) on->SetActive(State);
    if (Engine::GameObject* off = offImg.Get()) off->SetActive(!State);
}

void OnOffButton::UpdateState() {
    ShowImages();
    Engine::GameObject* mark = State ? offImg.Get() : onImg.Get();
    Engine::Image* knob = barRoundImg.Get();
    if (!mark || !knob) return;
    Engine::Anim::MoveX(knob->gameObject(), mark->transform()->position().x, 0.5f);
}

void OnOffButton::SetState(bool state) {
    State = state;
    ShowImages();
    Engine::GameObject* mark = State ? offImg.Get() : onImg.Get();
    Engine::Image* knob = barRoundImg.Get();
    if (!mark || !knob) return;
    // A slide still running would carry the knob away from the place set next.
    Engine::Anim::Cancel(knob->gameObject());
    // Local positions are copied, so knob and mark must share a parent space.
    knob->transform()->SetLocalPosition(mark->transform()->localPosition());
}
