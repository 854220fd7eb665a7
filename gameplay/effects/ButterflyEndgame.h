#pragma once

#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "gameplay/effects/SpecialEndgame.h"

namespace Engine {
class Animator;
class GameObject;
class Transform;
}  // namespace Engine

namespace Ostrel::Core {

// Two butterflies crossing the screen.
class ButterflyEndgame : public SpecialEndgame {
public:
    Engine::Ref<Engine::GameObject> butterflyModel;
    Engine::Ref<Engine::Transform> butterflyTransform;
    Engine::Ref<Engine::Animator> butterflyAnimator;
    Engine::Ref<Engine::GameObject> butterfly2Model;
    Engine::Ref<Engine::Transform> butterfly2Transform;
    Engine::Ref<Engine::Animator> butterfly2Animator;
    // Start: world position; end: local position.
    Engine::Vector3 start1, end1, start2, end2;

    void Do() override;
    void Complete() override;
};

}  // namespace Ostrel::Core
