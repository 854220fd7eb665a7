#pragma once

#include "engine/render/ParticleSystem.h"

namespace Vantix {

// Starts and stops particle systems whether or not their objects are active yet.
class ParticleController {
public:
    static void PlayParticle(Engine::ParticleSystem* particle);
    static void PlayParticle(Engine::ParticleSystem* particle, bool withChildren);
    static void StopParticle(Engine::ParticleSystem* particle);
    static void StopParticle(Engine::ParticleSystem* particle, bool withChildren);
    static void StopParticle(Engine::ParticleSystem* particle, bool withChildren,
                             Engine::ParticleSystemStopBehavior stopBehavior);
};

}  // namespace Vantix
