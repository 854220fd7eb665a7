#pragma once

#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "gameplay/effects/SpecialEndgame.h"

namespace Engine {
class Animator;
class GameObject;
class Transform;
}  // namespace Engine

namespace Ostrel::Core {

// Two ants walking their paths across the screen.
class AntEndgame : public SpecialEndgame {
public:
    Engine::Ref<Engine::GameObject> antModel;
    Engine::Ref<Engine::Transform> antTransform;
    Engine::Ref<Engine::Animator> antAnimator;
    Engine::Ref<Engine::GameObject> ant2Model;
    Engine::Ref<Engine::Transform> ant2Transform;
    Engine::Ref<Engine::Animator> ant2Animator;
    std::vector<Engine::Ref<Engine::Transform>> pos;
    std::vector<Engine::Ref<Engine::Transform>> pos2;
    std::vector<Engine::Vector3> path;
    std::vector<Engine::Vector3> path2;

    void Do() override;
    void Complete() override;
    // Authoring: the paths from the marks' positions.
    void Calculate();
    void Button() { Play(); }
};

}  // namespace Ostrel::Core
