/*
 * Shows two butterflies, moves each in a straight line and hides them when the effect completes.
 */
#include "gameplay/effects/ButterflyEndgame.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Motion.h"

namespace Ostrel::Core {
namespace {

void Fly(float time, Engine::GameObject* model, Engine::Transform* t, Engine::Animator* animator,
         Engine::Vector3 start, Engine::Vector3 end) {
    if (model) model->SetActive(true);
    if (animator) animator->SetEnabled(true);
    if (!t) return;
    // The start is placed in world space but the tween runs in the parent's space. Under an
    // unrotated, unscaled parent at (5, 0, 0), an end of (1, 0, 0) is reached at world (6, 0, 0).
    t->SetPosition(start);
    Engine::Motion::LocalMove(t, end, time);
}

void Hide(Engine::GameObject* model, Engine::Animator* animator) {
    if (animator) animator->SetEnabled(false);
    if (model) model->SetActive(false);
}

}  // namespace

void ButterflyEndgame::Do() {
    // Arrival comes 0.1 s before Complete switches the models off.
    const float time = duration - 0.1f;
    Fly(time, butterflyModel.Get(), butterflyTransform.Get(), butterflyAnimator.Get(), start1, end1);
    Fly(time, butterfly2Model.Get(), butterfly2Transform.Get(), butterfly2Animator.Get(), start2, end2);
}

void ButterflyEndgame::Complete() {
    Hide(butterflyModel.Get(), butterflyAnimator.Get());
    Hide(butterfly2Model.Get(), butterfly2Animator.Get());
}

}  // namespace Ostrel::Core
