/*
 * Clicks and SetState both end in Apply, which shows the matching image and calls the callback,
 * even when the value has not changed.
 */
#include "framework/widgets/StateButton.h"

#include "engine/ui/Button.h"

void StateButton::Awake() {
    if (auto* button = GetComponent<Engine::Button>())
        clickToken_ = button->onClick.AddListener([this] { ChangeState(); }, this);
}

void StateButton::OnDestroy() {
    // The listener captures this, so it must not outlive the component.
    if (auto* button = GetComponent<Engine::Button>(); button && clickToken_)
        button->onClick.RemoveListener(clickToken_);
    clickToken_ = 0;
}

void StateButton::SetState(bool value) {
    state = value;
    Apply();
}

void StateButton::SetChangeStateCallback(std::function<void(bool)> callback) {
    onChangeStateCallback = std::move(callback);
}

void StateButton::ChangeState() {
    SetState(!state);
}

void StateButton::Apply() {
    if (Engine::GameObject* on = onImg.Get()) on->SetActive(state);
    if (Engine::GameObject* off = offImg.Get()) off->SetActive(!state);
    // Called last, so the callback sees the new state and images; if it calls SetState, it
    // re-enters here.
    if (onChangeStateCallback) onChangeStateCallback(state);
}
