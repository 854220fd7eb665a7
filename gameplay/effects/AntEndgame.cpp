/*
 * Sends two ants along stored world-space paths and hides them again at the end. Do reads only
 * path and path2, so Calculate must run again after the marks in pos or pos2 change.
 */
#include "gameplay/effects/AntEndgame.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Motion.h"

namespace Ostrel::Core {
namespace {

void Walk(float time, Engine::GameObject* model, Engine::Transform* t, Engine::Animator* animator,
          const std::vector<Engine::Vector3>& path) {
    if (model) model->SetActive(true);
    if (animator) animator->SetEnabled(true);
    // With no path the ant is still shown, animating where it stands; front() below needs at least
    // one point.
    if (!t || path.empty()) return;
    t->SetPosition(path.front());
    Engine::PathOptions options;
    options.space = Engine::Space::World;
    options.subdivisions = 10;
    options.facing = Engine::PathFacing::Face2D;
    options.lookAhead = 0.01f;
    Engine::Motion::Path(t, path, time, options);
}

void Hide(Engine::GameObject* model, Engine::Animator* animator) {
    if (animator) animator->SetEnabled(false);
    if (model) model->SetActive(false);
}

// Marks that no longer resolve are skipped, so the result can be shorter than the list, or empty.
std::vector<Engine::Vector3> Positions(const std::vector<Engine::Ref<Engine::Transform>>& marks) {
    std::vector<Engine::Vector3> out;
    for (const auto& ref : marks)
        if (Engine::Transform* t = ref.Get()) out.push_back(t->position());
    return out;
}

}  // namespace

void AntEndgame::Do() {
    // The walk ends 0.1 s before Complete hides the ants: 1.9 s for the default duration of 2.
    const float time = duration - 0.1f;
    Walk(time, antModel.Get(), antTransform.Get(), antAnimator.Get(), path);
    Walk(time, ant2Model.Get(), ant2Transform.Get(), ant2Animator.Get(), path2);
}

void AntEndgame::Complete() {
    Hide(antModel.Get(), antAnimator.Get());
    Hide(ant2Model.Get(), ant2Animator.Get());
}

void AntEndgame::Calculate() {
    path = Positions(pos);
    path2 = Positions(pos2);
}

}  // namespace Ostrel::Core
