#pragma once

#include "engine/core/Behaviour.h"

// Placed in a scene; its routine ends at once and it has no other behaviour.
class PushNotification : public Engine::Behaviour {
public:
    void Start() override;
};
