/*
 * Plays the wipe for either mode and hands over to the next level when it ends. The classic flag
 * chooses the target: the game controller or the registered challenge target. The sequence sweeps
 * the holder while the rubber moves to and fro, then fades the sprite; its completion callback
 * advances the level and schedules the settling step.
 */
#include "gameplay/effects/Eraser.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/singletons/SceneInstance.h"
#include "framework/sound/SoundManager.h"
#include "gameplay/controllers/GameController.h"
#include "gameplay/interfaces/IPlayScreens.h"
#include "gameplay/interfaces/IWipeTarget.h"

namespace Ostrel::Manager {
namespace {

using Engine::Ease;
namespace Motion = Engine::Motion;

constexpr float kSweep = 1.5f;
constexpr float kRub = 0.25f;
// Six legs of 0.25 s fill the 1.5 s sweep exactly; an even count also brings the rubber back to
// horizontalStart. Change these three values together.
constexpr int kRubCycles = 6;
constexpr float kFadeOut = 0.3f;
constexpr float kSettle = 0.3f;

}  // namespace

Eraser* Eraser::Instance() {
    return SceneInstance<Eraser>::Get();
}

void Eraser::Awake() {
    SceneInstance<Eraser>::Claim(this, true);
}

// The sequence callback and the delayed call both capture this, so neither may outlive the eraser.
void Eraser::OnDestroy() {
    eraserEffect.Kill();
    CancelInvoke();
}

Core::IWipeTarget* Eraser::Target(bool classic) {
    if (classic) return GameController::Instance();
    return Core::IWipeTarget::Challenge();
}

void Eraser::PlayEffectForNormal() {
    PlayEffect(true);
}

void Eraser::PlayEffectForChallenge() {
    PlayEffect(false);
}

void Eraser::PlayEffect(bool classic) {
    // The previous wipe left the sprite at alpha 0.
    if (Engine::SpriteRenderer* s = sprite.Get()) s->color = Engine::Color(1, 1, 1, 1);
    if (Engine::ParticleSystem* p = particle.Get()) p->Play(true);
    if (auto* sound = Vantix::SoundManager::Instance()) sound->PlaySFX("Chalkboard");
    if (Core::IWipeTarget* target = Target(classic)) target->FadeLevel();

    eraserEffect.Kill();
    eraserEffect = Motion::NewSequence(this);
    eraserEffect.Ease(Ease::Linear);
    if (Engine::Transform* holder = parent.Get())
        eraserEffect.Append(
            Motion::LocalMove(holder, verticalEnd, kSweep).From(verticalStart).Ease(Ease::Linear));
    else
        eraserEffect.AppendInterval(kSweep);
    // Join starts the rubbing together with the sweep just appended.
    if (Engine::Transform* rubber = eraser.Get())
        eraserEffect.Join(Motion::LocalMove(rubber, horizontalEnd, kRub)
                              .From(horizontalStart)
                              .Ease(Ease::Linear)
                              .Loops(kRubCycles, Engine::LoopMode::Yoyo));
    if (Engine::SpriteRenderer* s = sprite.Get())
        eraserEffect.Append(Motion::Fade(s, 0.0f, kFadeOut).From(1.0f).Ease(Ease::Linear));
    else
        eraserEffect.AppendInterval(kFadeOut);
    eraserEffect.OnComplete([this, classic] {
        // The target is looked up again, as the one that faded the level may have gone during the
        // wipe.
        if (Core::IWipeTarget* target = Target(classic)) {
            target->NextLevel();
            target->GenerateNextLevel();
            target->PhasePrepareHandle();
        } else {
            Engine::Debug::LogWarning("Eraser: the controller is gone; the wipe ends without a next level");
        }
        // Scheduled even without a target, so the input block is still lifted.
        Invoke("Settle", kSettle, [this] {
            if (Engine::ParticleSystem* p = particle.Get())
                p->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
            if (Core::IPlayScreens* screens = Core::IPlayScreens::Get()) screens->CloseBlock();
        });
    });
}

}  // namespace Ostrel::Manager
