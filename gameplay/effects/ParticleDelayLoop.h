#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "gameplay/effects/ParticleRepeatStruct.h"

namespace Ostrel::Core {

// Bursts of particles repeated from each enabling until it is destroyed: first after 0.1 s, then
// every repeatRate seconds.
class ParticleDelayLoop : public Engine::Behaviour {
public:
    float repeatRate = 1.0f;
    std::vector<OStruct::ParticleRepeatStruct> particles;

    void OnEnable() override;
    void OnDestroy() override;
    void Emit();
};

}  // namespace Ostrel::Core
