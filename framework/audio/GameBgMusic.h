#pragma once

#include "engine/core/Behaviour.h"

// The template's music holder: its object carries the music source. The first one hands the
// source to AudioManager and stays for the run; later copies destroy their own objects.
class GameBgMusic : public Engine::Behaviour {
public:
    void Awake() override;
};
