/*
 * Holds an on/off state and shows the matching object. A click flips it through the listener added
 * in Awake; Construct sets it without running the click listeners, so loading a stored value does
 * not count as a change.
 */
#include "template/popups/Toggle.h"

#include "engine/core/GameObject.h"
#include "framework/buttons/SimpleButton.h"

namespace Pindle {

void Toggle::Awake() {
    if (auto* button = btnClick.Get())
        button->onClick.AddPersistentListener([this] { OnToggleClick(); }, this);
}

void Toggle::OnToggleClick() {
    isOff = !isOff;
    ShowState();
}

void Toggle::Construct(bool off) {
    isOff = off;
    ShowState();
}

void Toggle::AddListener(std::function<void()> callback) {
    if (auto* button = btnClick.Get()) button->onClick.AddListener(std::move(callback), this);
}

void Toggle::ShowState() {
    if (Engine::GameObject* on = gOn.Get()) on->SetActive(!isOff);
    if (Engine::GameObject* off = gOff.Get()) off->SetActive(isOff);
}

}  // namespace Pindle
