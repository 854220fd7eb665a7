/*
 * Every call first asks whether the system's object is active in the hierarchy. Playing an
 * inactive one activates its object instead, and stopping an inactive one does nothing. The
 * pointers are used unchecked, so callers must pass a live system.
 */
#include "framework/widgets/ParticleController.h"

#include "engine/core/GameObject.h"

namespace Vantix {

void ParticleController::PlayParticle(Engine::ParticleSystem* particle) {
    PlayParticle(particle, true);
}

// An inactive system starts by itself when its object is activated, if it plays on activation.
void ParticleController::PlayParticle(Engine::ParticleSystem* particle, bool withChildren) {
    // withChildren matters only when the object is already active; the activation path does not
    // use it.
    if (particle->gameObject()->activeInHierarchy())
        particle->Play(withChildren);
    else
        particle->gameObject()->SetActive(true);
}

void ParticleController::StopParticle(Engine::ParticleSystem* particle) {
    if (particle->gameObject()->activeInHierarchy()) particle->Stop();
}

void ParticleController::StopParticle(Engine::ParticleSystem* particle, bool withChildren) {
    if (particle->gameObject()->activeInHierarchy()) particle->Stop(withChildren);
}

void ParticleController::StopParticle(Engine::ParticleSystem* particle, bool withChildren,
                                      Engine::ParticleSystemStopBehavior stopBehavior) {
    if (particle->gameObject()->activeInHierarchy()) particle->Stop(withChildren, stopBehavior);
}

}  // namespace Vantix
