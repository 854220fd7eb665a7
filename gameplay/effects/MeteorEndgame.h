/*
 * Declares an endgame carried by a single particle system, with no tweens or timing of its own.
 */
#pragma once

#include "engine/core/Ref.h"
#include "gameplay/effects/SpecialEndgame.h"

namespace Engine {
class ParticleSystem;
}

namespace Ostrel::Core {

// A shower of meteors.
class MeteorEndgame : public SpecialEndgame {
public:
    Engine::Ref<Engine::ParticleSystem> particle;

    void Do() override;
    void Complete() override;
};

}  // namespace Ostrel::Core
