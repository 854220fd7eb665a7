#pragma once

#include "engine/core/Behaviour.h"

namespace Ostrel::Test {

// A developer's hook on the play screens: opens the guide screen.
class Test : public Engine::Behaviour {
public:
    void Generate();
};

}  // namespace Ostrel::Test
