#pragma once

#include "engine/core/Behaviour.h"

namespace Vantix::Tools::UI {

// The framework's click sound, for a button's click event to call:
//   button->onClick.AddPersistentListener([click] { click->OnClick(); }, click);
class ButtonClick : public Engine::Behaviour {
public:
    void OnClick();
};

}  // namespace Vantix::Tools::UI
