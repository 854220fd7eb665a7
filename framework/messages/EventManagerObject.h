#pragma once

#include "engine/core/Behaviour.h"

// A scene component that initialises the event bus when it is created.
class EventManagerObject : public Engine::Behaviour {
public:
    void Awake() override;
};
