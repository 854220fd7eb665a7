#pragma once

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Motion.h"

namespace Engine {
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Ostrel::Core {
class IWipeTarget;
}

namespace Ostrel::Manager {

// The skip wipe: an eraser rubs across the level while it fades, then the next level is built
// behind it. One eraser serves both play scenes; it survives scene loads.
class Eraser : public Engine::Behaviour {
public:
    static Eraser* Instance();

    Engine::Ref<Engine::Transform> parent;
    Engine::Ref<Engine::Transform> eraser;
    Engine::Ref<Engine::SpriteRenderer> sprite;
    Engine::Ref<Engine::ParticleSystem> particle;
    Engine::Vector3 verticalStart, verticalEnd;
    Engine::Vector3 horizontalStart, horizontalEnd;
    Engine::Motion::Sequence eraserEffect;

    void Awake() override;
    void OnDestroy() override;

    // 1.8 s of wipe, then the controller's next level in Prepare; input unblocked 0.3 s later.
    void PlayEffectForNormal();
    void PlayEffectForChallenge();

private:
    void PlayEffect(bool classic);
    static Core::IWipeTarget* Target(bool classic);
};

}  // namespace Ostrel::Manager
