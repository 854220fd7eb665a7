/*
 * Switches the particle object on before playing it; Complete deactivates the whole object instead
 * of stopping the emission.
 */
#include "gameplay/effects/MeteorEndgame.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace Ostrel::Core {

void MeteorEndgame::Do() {
    Engine::ParticleSystem* p = particle.Get();
    if (!p) return;
    p->gameObject()->SetActive(true);
    p->Play(true);
}

void MeteorEndgame::Complete() {
    if (Engine::ParticleSystem* p = particle.Get()) p->gameObject()->SetActive(false);
}

}  // namespace Ostrel::Core
