#pragma once

#include "engine/core/Behaviour.h"

namespace Ostrel::Core {

// A background's win effect: Do() when played, Complete() `duration` seconds later.
class SpecialEndgame : public Engine::Behaviour {
public:
    float duration = 2.0f;

    void Play();
    virtual void Do() {}
    virtual void Complete() {}
};

}  // namespace Ostrel::Core
