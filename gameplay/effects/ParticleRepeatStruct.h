#pragma once

#include <cstdint>

#include "engine/core/Ref.h"

namespace Engine {
class ParticleSystem;
}

namespace Ostrel::OStruct {

// One system of a repeating burst with its count range.
struct ParticleRepeatStruct {
    Engine::Ref<Engine::ParticleSystem> particleSystem;
    int32_t minParticle = 1;
    int32_t maxParticle = 2;  // exclusive

    // A whole number of particles from minParticle up to, not including, maxParticle.
    void Emit() const;
};

}  // namespace Ostrel::OStruct
