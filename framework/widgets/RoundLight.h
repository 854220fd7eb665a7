#pragma once

#include "engine/core/Behaviour.h"

// A light (rays) turning clockwise at 50 degrees per second of game time.
class RoundLight : public Engine::Behaviour {
public:
    void Update() override;
};
