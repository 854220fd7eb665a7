/*
 * Drives the pen tip's particle effect through references looked up again on each call, so a call
 * whose reference yields null does nothing.
 */
#include "gameplay/domains/DrawSparkle.h"

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace Ostrel::Core {

void DrawSparkle::Play() {
    if (Engine::ParticleSystem* p = parentParticle.Get()) p->Play(true);
}

void DrawSparkle::Stop() {
    if (Engine::ParticleSystem* p = parentParticle.Get())
        p->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
}

void DrawSparkle::StopImmediately() {
    if (Engine::ParticleSystem* p = parentParticle.Get())
        p->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
}

// Reaches only the listed systems, skipping null entries; parentParticle is recoloured only if it
// is listed too.
void DrawSparkle::SetColorParticles(Engine::Color color) {
    for (const auto& ref : particles)
        if (Engine::ParticleSystem* p = ref.Get()) p->startColor = color;
}

// Neither starts nor stops emission; Play and Stop do that separately.
void DrawSparkle::UpdateTransform(Engine::Vector3 position) {
    if (Engine::Transform* t = thisTransform.Get()) t->SetPosition(position);
}

}  // namespace Ostrel::Core
