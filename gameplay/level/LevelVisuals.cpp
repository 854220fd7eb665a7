/*
 * Starts and stops the tweens a level shows around play: win pulse, finished picture, skip fade,
 * outline move and pen wobble. Each method reads its target through the level's references and
 * does nothing when that target is gone, apart from PulseRoot, which scales the level's own
 * transform.
 */
#include "gameplay/level/LevelVisuals.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Motion.h"
#include "gameplay/level/Level.h"

namespace Ostrel::Core {
namespace {

using Engine::Ease;
using Engine::LoopMode;
using Engine::Vector3;
namespace Motion = Engine::Motion;

Engine::Transform* PenBody(Level& level) {
    Engine::Transform* pen = level.pencilTransform.Get();
    return pen && pen->childCount() > 0 ? pen->GetChild(0) : nullptr;
}

// A shared material is no engine object, so its fade is owned by the level and keeps the
// material alive for as long as it runs.
void FadeMaterial(Level& level, const std::shared_ptr<Engine::Material>& material, float duration) {
    if (!material) return;
    // Fading starts from the present alpha, not from 1, so a material already partly faded doesn't
    // jump.
    Motion::Value<float>(&level, material->color.a, 0.0f, duration,
                         [material](float a) { material->color.a = a; });
}

}  // namespace

void LevelVisuals::PulseRoot(Level& level) {
    // The even loop count brings the root back: 1 to 1.2, then 1.2 to 1, in 0.3 s altogether. An
    // odd count would end at 1.2.
    Motion::Scale(level.transform(), 1.2f, 0.15f)
        .From(Vector3::One())
        .Ease(Ease::OutSine)
        .Loops(2, LoopMode::Yoyo);
}

void LevelVisuals::RevealFinishedPicture(Level& level) {
    Engine::Transform* holder = level.completedHolder.Get();
    if (!holder) return;
    // Reveal and close drive the same scale, so whichever ran before must end first or both would
    // write it.
    Motion::Kill(holder);
    Motion::Scale(holder, 1.0f, 0.3f).From(Vector3::Zero()).Ease(Ease::OutBack);
}

void LevelVisuals::CloseFinishedPicture(Level& level) {
    Engine::Transform* holder = level.completedHolder.Get();
    if (!holder) return;
    Motion::Kill(holder);
    Motion::Scale(holder, 0.0f, 0.5f).From(Vector3::One()).Ease(Ease::InBack);
}

void LevelVisuals::FadePicture(Level& level) {
    constexpr float kFade = 1.0f;
    if (level.buildGrey && level.greyMaterial) {
        FadeMaterial(level, level.greyMaterial, kFade);
    } else if (Engine::SpriteRenderer* picture = level.baseImage.Get()) {
        Motion::Fade(picture, 0.0f, kFade);
    }
    if (level.challenge) FadeMaterial(level, level.dotMaterial, kFade);
}

Engine::TweenId LevelVisuals::MoveOutline(Level& level, Vector3 target, float duration) {
    Engine::Transform* outline = level.greyLineContainer.Get();
    if (!outline) return {};
    return Motion::LocalMove(outline, target, duration).Id();
}

void LevelVisuals::StartPenWobble(Level& level) {
    Engine::Transform* body = PenBody(level);
    if (!body) return;
    // An endless tween does not finish by itself; without this a second call would leave two
    // moving the same body.
    Motion::Kill(body);
    Motion::LocalMove(body, {0.15f, 0.15f, 0}, 0.75f)
        .From(Vector3::Zero())
        .Ease(Ease::Linear)
        .Loops(-1, LoopMode::Yoyo);
}

void LevelVisuals::StopPenWobble(Level& level) {
    if (Engine::Transform* body = PenBody(level)) Motion::Kill(body);
}

}  // namespace Ostrel::Core
