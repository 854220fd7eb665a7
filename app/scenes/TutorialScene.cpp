/*
 * Builds the tutorial from the shared scene parts, wiring the controller itself rather than
 * through DressPlayController. Registration runs first, then the camera, controller and effects
 * are made, and the figure is loaded last. If the figure fails to load, the rest of the scene
 * stands but the controller gets no level.
 */
#include "app/scenes/TutorialScene.h"
#include "app/scenes/SceneParts.h"

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "gameplay/controllers/CameraConfig.h"
#include "gameplay/controllers/TutorialController.h"
#include "gameplay/data/ItemShopData.h"
#include "gameplay/domains/DrawSparkle.h"
#include "gameplay/level/LevelFile.h"
#include "gameplay/level/PenPicture.h"
#include "gameplay/level/TutorialLevel.h"
#include "screens/play/TutorialScreens.h"
#include "screens/popups/PopupScreens.h"

namespace Ostrel::App {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::ParticleSystem;
using Engine::Transform;

constexpr const char* kFigure = "levels/Tutorial";
constexpr const char* kPen = "sprites/pens/graphite";

}  // namespace

void TutorialScene::RegisterAssets() {
    Box::TutorialScreens::Register(
        Engine::Resources::LoadAsset<Data::ItemShopData>(Data::ItemShopData::kPath));
    Box::PopupScreens::Register();
}

void TutorialScene::Build() {
    RegisterAssets();
    Engine::World::ConstructionScope scope;
    Engine::Camera* camera = SceneParts::BuildCamera();
    SceneParts::BuildNotifications();
    auto* controller = GameObject::Create("TutorialController")->AddComponent<Manager::TutorialController>();
    controller->sceneCamera = camera;
    controller->mainCamera = camera->transform();
    controller->lineMaterial = SceneParts::LineMaterial("TutorialLine", Color::FromRgba32(61, 64, 91));
    // The same red as in DressPlayController, and the hint colour below matches too; a change of
    // either must be made in both places.
    controller->wrongMaterial = SceneParts::LineMaterial("Wrong", Color(0.90f, 0.22f, 0.27f, 1));
    // Without glints the sparkle has a single layer. BuildSparkle sets no colour, so the
    // controller carries one.
    controller->drawSparkle = SceneParts::BuildSparkle(false);
    controller->sparkleColor = Color::FromRgba32(242, 204, 143);
    controller->confetti = SceneParts::BuildBurst("Confetti", "confetti", {0, 6.5f, 0}, {0, -1, 0});
    // Mirrors the confetti: the stars start below the picture and shoot up, while the burst's
    // gravity of 0.35 slows them.
    controller->tutorialBgEndgameEffect =
        SceneParts::BuildBurst("WinStars", "star", {0, -6.5f, 0}, {0, 1, 0});
    controller->fakeLoading = SceneParts::BuildFakeLoading();

    auto record = Core::LevelFile::Load(kFigure);
    // The record is dereferenced below, so a failed load has to stop here.
    if (!record) {
        Engine::Debug::LogError(Engine::Format("TutorialScene: the figure '{0}' did not load", kFigure));
        return;
    }
    Core::TutorialLevel* level = Core::TutorialLevel::Build(*record);
    level->hintMaterial = SceneParts::LineMaterial("Hint", Color(1.0f, 0.78f, 0.35f, 0.9f));
    level->correctMaterial = SceneParts::LineMaterial("Correct", Color::FromRgba32(129, 178, 154));
    // The pen's picture is on its first child. A figure with no pen, no child or no sprite
    // renderer there keeps what it has, and the scene still works.
    if (Transform* pen = level->pencilTransform.Get(); pen && pen->childCount() > 0)
        if (auto* sprite = pen->GetChild(0)->gameObject()->GetComponent<Engine::SpriteRenderer>())
            sprite->sprite = Core::PenPicture(Engine::Sprite::Load(kPen));
    // Handed over last, when the level already has its materials and pen.
    controller->tutorialLevel = level;
}

}  // namespace Ostrel::App
