#pragma once

#include "engine/core/Behaviour.h"

namespace Vantix::Tools::UI {

// The look a button gives itself for its interactable state; this base shows nothing.
class InteractableHandle : public Engine::Behaviour {
public:
    virtual void Handle(bool interactable) {}
};

}  // namespace Vantix::Tools::UI
