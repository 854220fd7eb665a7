#pragma once

#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Ostrel::UI {

// A click burst over a card: shown at a place for `timeDelay` seconds, then put away for reuse.
class ParticleClick : public Engine::Behaviour {
public:
    Engine::Ref<Engine::RectTransform> thisRect;
    Engine::Ref<Engine::GameObject> particle;
    float timeDelay = 1.0f;

    void Setup(Engine::Vector2 anchoredPosition);
    void Disable();
    // Put away at once, before its time is up.
    void Despawn();
};

}  // namespace Ostrel::UI
