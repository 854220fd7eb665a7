/*
 * Builds a point's dot and ring and animates the ring with one sequence held in effectTween. Each
 * method that starts, stops or clears the effect first goes through StopTween, so two sequences
 * never drive the ring together. The dot itself is not animated; it only changes colour or is
 * switched off.
 */
#include "gameplay/effects/DotEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Ostrel::Core {
namespace {

using Engine::Ease;
using Engine::Vector3;
namespace Motion = Engine::Motion;

// Seconds for one full pulse; StopEffect scales the same value to find the time left.
constexpr float kPulse = 1.5f;
// Above the level's lines (2), below its pen (10).
constexpr int kRingOrder = 4;
// One above the ring, so the dot stays visible while the ring passes behind it.
constexpr int kDotOrder = 5;
constexpr float kDotScale = 0.28f;
constexpr float kRingScale = 0.9f;

}  // namespace

// The handle is reset after the kill, so it no longer refers to the dead sequence.
void DotEffect::StopTween() {
    effectTween.Kill();
    effectTween = {};
}

void DotEffect::PlayEffect() {
    StopTween();
    Engine::Transform* ring = circleTrans.Get();
    Engine::SpriteRenderer* render = circleRender.Get();
    if (!ring || !render) return;
    effectTween = Motion::NewSequence(this);
    effectTween.Loops(-1, Engine::LoopMode::Restart).Ease(Ease::Linear);
    // Both tweens name their start value, so a pulse begins from scale 0 and full alpha whatever
    // state the ring was left in.
    effectTween.Append(Motion::Scale(ring, 1.0f, kPulse).From(Vector3::Zero()));
    effectTween.Join(Motion::Fade(render, 0.0f, kPulse).From(1.0f));
}

void DotEffect::StopEffect() {
    StopTween();
    Engine::Transform* ring = circleTrans.Get();
    Engine::SpriteRenderer* render = circleRender.Get();
    if (!ring || !render) return;
    localScale = ring->localScale().x;
    currentAlpha = render->color.a;
    effectTween = Motion::NewSequence(this);
    effectTween.Ease(Ease::Linear);
    // Each tween gets the share of the pulse it still has to run. Stopped at scale 0.4 and alpha
    // 0.6, both last 0.9 s; at scale 1 and alpha 0 both last 0.
    effectTween.Append(Motion::Scale(ring, 1.0f, (1.0f - localScale) * kPulse)
                           .From(Vector3(localScale, localScale, localScale)));
    effectTween.Join(Motion::Fade(render, 0.0f, currentAlpha * kPulse).From(currentAlpha));
}

// Hides the ring at once through scale and alpha but leaves its object active, so PlayEffect can
// show it again.
void DotEffect::ClearEffect() {
    StopTween();
    if (Engine::Transform* ring = circleTrans.Get()) ring->SetLocalScale(Vector3::Zero());
    if (Engine::SpriteRenderer* render = circleRender.Get()) render->color.a = 0;
}

// Deactivates both objects, and no method of this class activates them again; a later PlayEffect
// does not bring them back.
void DotEffect::ClearDot() {
    StopTween();
    if (Engine::SpriteRenderer* d = dot.Get()) d->gameObject()->SetActive(false);
    if (Engine::Transform* ring = circleTrans.Get()) ring->gameObject()->SetActive(false);
}

void DotEffect::SetDotColor(Engine::Color color) {
    if (Engine::SpriteRenderer* d = dot.Get()) d->color = color;
    if (Engine::SpriteRenderer* render = circleRender.Get())
        render->color = Engine::Color(color.r, color.g, color.b, render->color.a);
}

// The sequence tweens the ring's transform and renderer, so it is ended with the component.
void DotEffect::OnDestroy() {
    StopTween();
}

DotEffect* DotEffect::Create(Engine::GameObject* pointObject) {
    if (!pointObject) return nullptr;
    Engine::GameObject* root = Engine::GameObject::Create("DotEffect", pointObject->transform());
    auto* effect = root->AddComponent<DotEffect>();

    Engine::GameObject* dotObject = Engine::GameObject::Create("Dot", root->transform());
    dotObject->transform()->SetLocalScale(Vector3(kDotScale, kDotScale, 1));
    auto* dotRenderer = dotObject->AddComponent<Engine::SpriteRenderer>();
    dotRenderer->sprite = Engine::Sprite::Load("sprites/effects/dot");
    dotRenderer->sortingOrder = kDotOrder;

    // The holder carries the ring's fixed size, leaving the ring's own scale free to run from 0 to
    // 1. At the end of a pulse the ring stands at 0.9 of the root's scale.
    Engine::GameObject* holder = Engine::GameObject::Create("CircleHolder", root->transform());
    holder->transform()->SetLocalScale(Vector3(kRingScale, kRingScale, 1));
    Engine::GameObject* ringObject = Engine::GameObject::Create("Circle", holder->transform());
    ringObject->transform()->SetLocalScale(Vector3::Zero());
    auto* ringRenderer = ringObject->AddComponent<Engine::SpriteRenderer>();
    ringRenderer->sprite = Engine::Sprite::Load("sprites/effects/ring");
    ringRenderer->sortingOrder = kRingOrder;
    // Together with the zero scale this keeps the ring invisible until PlayEffect.
    ringRenderer->color.a = 0;

    effect->dot = dotRenderer;
    effect->circleTrans = ringObject->transform();
    effect->circleRender = ringRenderer;
    return effect;
}

void DotEffect::InstallForLevels() {
    IDotEffect::SetInstaller(
        [](Engine::GameObject* pointObject) -> IDotEffect* { return Create(pointObject); });
}

}  // namespace Ostrel::Core
