/*
 * Emits a random count from one system; the defaults 1 and 2 give exactly one particle.
 */
#include "gameplay/effects/ParticleRepeatStruct.h"

#include "engine/render/ParticleSystem.h"
#include "framework/utils/RandomSource.h"

namespace Ostrel::OStruct {

void ParticleRepeatStruct::Emit() const {
    if (Engine::ParticleSystem* p = particleSystem.Get())
        p->Emit(Vantix::RandomSource::Range(minParticle, maxParticle));
}

}  // namespace Ostrel::OStruct
