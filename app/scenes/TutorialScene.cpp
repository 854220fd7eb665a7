#include "app/scenes/TutorialScene.h"
#include "app/scenes/SceneParts.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "gameplay/CameraConfig.h"
#include "gameplay/DrawSparkle.h"
#include "gameplay/ItemShopData.h"
#include "gameplay/LevelFile.h"
#include "gameplay/TutorialController.h"
#include "gameplay/TutorialLevel.h"
#include "screens/TutorialScreens.h"

namespace Ostrel::App {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::ParticleSystem;
using Engine::Transform;

constexpr int kSparkleOrder = 12;
constexpr int kConfettiOrder = 25;
constexpr const char* kFigure = "levels/Tutorial";
constexpr const char* kPen = "sprites/pens/graphite";

std::shared_ptr<Engine::Material> LineMaterial(const char* name, Color color) {
    auto material = std::make_shared<Engine::Material>();
    material->name = name;
    material->color = color;
    material->mainTexture = Engine::Sprite::Load("sprites/lines/solid");
    return material;
}

ParticleSystem* Particles(const char* name, Transform* parent, const char* sprite, int order) {
    auto* p = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
    auto material = std::make_shared<Engine::Material>();
    material->name = sprite;
    material->mainTexture = Engine::Sprite::Load(std::string("sprites/effects/") + sprite);
    p->sharedMaterial = material;
    p->sortingOrder = order;
    p->playOnAwake = false;
    p->simulationSpace = Engine::ParticleSystemSimulationSpace::World;
    return p;
}

Engine::Camera* BuildCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform()->SetPosition({0, 0, -10});
    auto* camera = go->AddComponent<Engine::Camera>();
    camera->orthographicSize = 5.8f;
    camera->backgroundColor = Color(0.96f, 0.93f, 0.88f, 1);
    go->AddComponent<Systems::CameraConfig>()->mainCamera = camera;
    return camera;
}

Core::DrawSparkle* BuildSparkle() {
    GameObject* go = GameObject::Create("DrawSparkle");
    auto* sparkle = go->AddComponent<Core::DrawSparkle>();
    ParticleSystem* root = Particles("Sparkle", go->transform(), "spark", kSparkleOrder);
    root->rateOverTime = 30;
    root->startLifetime = {0.25f, 0.5f};
    root->startSpeed = {0.4f, 1.2f};
    root->startSize = {0.12f, 0.28f};
    sparkle->thisTransform = go->transform();
    sparkle->parentParticle = root;
    sparkle->particles = {root};
    return sparkle;
}

ParticleSystem* BuildBurst(const char* name, const char* sprite, Engine::Vector3 at,
                           Engine::Vector3 direction) {
    ParticleSystem* p = Particles(name, nullptr, sprite, kConfettiOrder);
    p->transform()->SetPosition(at);
    p->loop = false;
    p->duration = 1.0f;
    p->rateOverTime = 0;
    p->bursts = {{0.0f, 60, 1, 0.01f}, {0.25f, 40, 1, 0.01f}};
    p->startLifetime = {2.0f, 3.0f};
    p->startSpeed = {2.0f, 5.0f};
    p->startSize = {0.12f, 0.22f};
    p->direction = direction;
    p->spreadAngle = 70;
    p->shapeRadius = 3.0f;
    p->gravityModifier = 0.35f;
    p->startColor = {Color(0.96f, 0.51f, 0.51f, 1), Color(0.52f, 0.79f, 0.98f, 1)};
    return p;
}

}  // namespace

void TutorialScene::RegisterAssets() {
    Box::TutorialScreens::Register(
        Engine::Resources::LoadAsset<Data::ItemShopData>(Data::ItemShopData::kPath));
}

void TutorialScene::Build() {
    RegisterAssets();
    Engine::World::ConstructionScope scope;
    Engine::Camera* camera = BuildCamera();
    auto* controller = GameObject::Create("TutorialController")->AddComponent<Manager::TutorialController>();
    controller->sceneCamera = camera;
    controller->mainCamera = camera->transform();
    controller->lineMaterial = LineMaterial("TutorialLine", Color::FromRgba32(61, 64, 91));
    controller->wrongMaterial = LineMaterial("Wrong", Color(0.90f, 0.22f, 0.27f, 1));
    controller->drawSparkle = BuildSparkle();
    controller->sparkleColor = Color::FromRgba32(242, 204, 143);
    controller->confetti = BuildBurst("Confetti", "confetti", {0, 6.5f, 0}, {0, -1, 0});
    controller->tutorialBgEndgameEffect = BuildBurst("WinStars", "star", {0, -6.5f, 0}, {0, 1, 0});
    controller->fakeLoading = BuildFakeLoading();

    auto record = Core::LevelFile::Load(kFigure);
    if (!record) {
        Engine::Debug::LogError(Engine::Format("TutorialScene: the figure '{0}' did not load", kFigure));
        return;
    }
    Core::TutorialLevel* level = Core::TutorialLevel::Build(*record);
    level->hintMaterial = LineMaterial("Hint", Color(1.0f, 0.78f, 0.35f, 0.9f));
    level->correctMaterial = LineMaterial("Correct", Color::FromRgba32(129, 178, 154));
    if (Transform* pen = level->pencilTransform.Get(); pen && pen->childCount() > 0)
        if (auto* sprite = pen->GetChild(0)->gameObject()->GetComponent<Engine::SpriteRenderer>())
            sprite->sprite = Engine::Sprite::Load(kPen);
    controller->tutorialLevel = level;
}

}  // namespace Ostrel::App
