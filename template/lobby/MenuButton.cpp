/*
 * Switches the badge object on or off, and does nothing when no badge is set.
 */
#include "template/lobby/MenuButton.h"

#include "engine/core/GameObject.h"

void MenuButton::ShowNotify() {
    if (Engine::GameObject* badge = notifyImage.Get()) badge->SetActive(true);
}

void MenuButton::HideNotify() {
    if (Engine::GameObject* badge = notifyImage.Get()) badge->SetActive(false);
}
