/*
 * Applies a level's visual changes as immediate end states: scales jump to one or zero, alpha
 * drops to zero, and the outline lands on its target with the duration ignored. Pulse and pen
 * wobble do nothing here.
 */
#include "gameplay/LevelVisuals.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/Level.h"

namespace Ostrel::Core {

void LevelVisuals::PulseRoot(Level&) {}

void LevelVisuals::RevealFinishedPicture(Level& level) {
    if (Engine::Transform* holder = level.completedHolder.Get()) holder->SetLocalScale({1, 1, 1});
}

void LevelVisuals::CloseFinishedPicture(Level& level) {
    if (Engine::Transform* holder = level.completedHolder.Get()) holder->SetLocalScale({0, 0, 0});
}

void LevelVisuals::FadePicture(Level& level) {
    // The grey material stands in for the picture only when the level builds grey lines and has
    // one; otherwise the base picture, if present, turns transparent.
    if (level.buildGrey && level.greyMaterial) {
        level.greyMaterial->color.a = 0;
    } else if (Engine::SpriteRenderer* picture = level.baseImage.Get()) {
        picture->color.a = 0;
    }
    if (level.challenge && level.dotMaterial) level.dotMaterial->color.a = 0;
}

void LevelVisuals::MoveOutline(Level& level, Engine::Vector3 target, float) {
    if (Engine::Transform* outline = level.greyLineContainer.Get()) outline->SetLocalPosition(target);
}

void LevelVisuals::StartPenWobble(Level&) {}

void LevelVisuals::StopPenWobble(Level&) {}

}  // namespace Ostrel::Core
