#pragma once

#include "engine/core/Behaviour.h"

namespace Tavoro {

// Placed in the start-up scene: copies the "TrackingSetting" asset into the facade's switches
// when it is created, or switches every back end off when the asset is missing.
class TrackingObjScript : public Engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace Tavoro
