#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Ostrel::Core {

// The sparkle riding on the pen tip.
class DrawSparkle : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> thisTransform;
    Engine::Ref<Engine::ParticleSystem> parentParticle;
    // The systems whose start colour follows the pen.
    std::vector<Engine::Ref<Engine::ParticleSystem>> particles;

    void Play();
    // Emission stops; live particles run out.
    void Stop();
    // Emission stops and the particles are cleared.
    void StopImmediately();
    void SetColorParticles(Engine::Color color);
    void UpdateTransform(Engine::Vector3 position);
};

}  // namespace Ostrel::Core
