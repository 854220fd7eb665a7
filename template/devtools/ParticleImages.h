#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
class ParticleSystem;
class Sprite;
}  // namespace Engine

// Shows a particle system on a screen canvas, which draws only UI graphics: it steps the system
// (kept disabled, so no camera draws it in the world) and places one image per live particle,
// positions and sizes in the canvas's units.
class ParticleImages : public Engine::Behaviour {
public:
    Engine::Ref<Engine::ParticleSystem> system;
    std::shared_ptr<Engine::Sprite> sprite;

    void Update() override;

private:
    std::vector<Engine::Ref<Engine::Image>> images_;
};
