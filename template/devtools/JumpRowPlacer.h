#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
}

// Puts the developer tools' level-jump row on the play screen of its scene once that screen is
// there, and again on the screen that replaces it.
class JumpRowPlacer : public Engine::Behaviour {
public:
    // The classic play screen's row; the challenge one's otherwise.
    bool classic = true;

    void LateUpdate() override;

private:
    Engine::Ref<Engine::GameObject> row_;
};
