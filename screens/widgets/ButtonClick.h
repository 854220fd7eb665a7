#pragma once

#include "engine/core/Behaviour.h"

namespace Ostrel::UI {

// The game's button feedback: its click sound and a short vibration (when vibration is on).
class ButtonClick : public Engine::Behaviour {
public:
    void Click();
};

}  // namespace Ostrel::UI
