#include "gameplay/effects/ParticleDelayLoop.h"

namespace Ostrel::Core {

void ParticleDelayLoop::OnEnable() {
    // Delayed calls outlive a disabling; without this each re-enabling would add a repeat.
    CancelInvoke("Emit");
    InvokeRepeating("Emit", 0.1f, repeatRate, [this] { Emit(); });
}

void ParticleDelayLoop::OnDestroy() {
    CancelInvoke();
}

void ParticleDelayLoop::Emit() {
    for (const auto& entry : particles) entry.Emit();
}

}  // namespace Ostrel::Core
