#pragma once

#include "engine/core/Ref.h"
#include "framework/popups/BasePopup.h"

namespace Vantix::Tools::UI {
class SimpleButton;
}

// Sends the player to the app's store page for the new version.
class UpdatePopup : public BasePopup {
public:
    Engine::Ref<Vantix::Tools::UI::SimpleButton> updateButton;
    void Awake() override;
    void OpenStore();
};
