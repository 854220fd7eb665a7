#pragma once

#include "engine/core/Behaviour.h"

namespace Vantix::Systems {

// A start-up component: 60 frames a second, no vertical sync, the screen never sleeps. With the
// idle component in the same scene, whichever is created later sets the frame rate.
class GameConfig : public Engine::Behaviour {
public:
    static constexpr int kFrameRate = 60;
    void Awake() override;
};

}  // namespace Vantix::Systems
