#include "app/scenes/ClassicScene.h"
#include "app/scenes/SceneParts.h"

#include <memory>

#include "app/scenes/EffectTemplates.h"
#include "engine/audio/AudioSource.h"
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
#include "framework/AudioSO.h"
#include "framework/OptionSetingSound.h"
#include "framework/SoundManager.h"
#include "gameplay/CameraConfig.h"
#include "gameplay/DataManager.h"
#include "gameplay/DotEffect.h"
#include "gameplay/DrawSparkle.h"
#include "gameplay/Eraser.h"
#include "gameplay/GameController.h"
#include "gameplay/HomeManager.h"
#include "gameplay/ItemShopData.h"
#include "gameplay/LevelSO.h"
#include "screens/PlayScreens.h"
#include "services/ads/AdManager.h"
#include "screens/layouts/EndLevelLayouts.h"

namespace Ostrel::App {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::ParticleSystem;
using Engine::Transform;
using Engine::Vector3;

// World draw order above the level (picture 0 ... pen 10).
constexpr int kSparkleOrder = 12;
constexpr int kHintOrder = 11;
constexpr int kHandOrder = 14;
constexpr int kEraserOrder = 20;
constexpr int kConfettiOrder = 25;

std::shared_ptr<Engine::Material> Textured(const char* sprite, Color color = Color::White()) {
    auto material = std::make_shared<Engine::Material>();
    material->name = sprite;
    material->color = color;
    material->mainTexture = Engine::Sprite::Load(std::string("sprites/effects/") + sprite);
    return material;
}

std::shared_ptr<Engine::Material> LineMaterial(const char* name, Color color) {
    auto material = std::make_shared<Engine::Material>();
    material->name = name;
    material->color = color;
    material->mainTexture = Engine::Sprite::Load("sprites/lines/solid");
    return material;
}

ParticleSystem* Particles(const char* name, Transform* parent, const char* sprite, int order) {
    auto* p = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
    p->sharedMaterial = Textured(sprite);
    p->sortingOrder = order;
    p->playOnAwake = false;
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

void BuildSoundManager() {
    GameObject* go = GameObject::Create("SoundManager");
    auto* sound = go->AddComponent<Vantix::SoundManager>();
    sound->option = Vantix::Systems::OptionSetingSound::ToggleMusic |
                    Vantix::Systems::OptionSetingSound::ToggleSFX |
                    Vantix::Systems::OptionSetingSound::ToggleVibrate;
    auto* music = go->AddComponent<Engine::AudioSource>();
    music->SetLoop(true);
    sound->musicSource = music;
    sound->sfxSource = GameObject::Create("Sfx", go->transform())->AddComponent<Engine::AudioSource>();
    sound->audioAsset =
        Engine::Resources::LoadAsset<Vantix::Datas::AudioSO>(Vantix::Datas::AudioSO::GameAssetPath);
}

void BuildEraser() {
    GameObject* go = GameObject::Create("Eraser");
    auto* eraser = go->AddComponent<Manager::Eraser>();
    GameObject* holder = GameObject::Create("Holder", go->transform());
    GameObject* rubber = GameObject::Create("Rubber", holder->transform());
    rubber->transform()->SetLocalScale(Vector3(0.9f, 0.9f, 1));
    auto* sprite = rubber->AddComponent<Engine::SpriteRenderer>();
    sprite->sprite = Engine::Sprite::Load("sprites/effects/eraser");
    sprite->sortingOrder = kEraserOrder;
    sprite->color = Color(1, 1, 1, 0);
    ParticleSystem* dust = Particles("Chalk", rubber->transform(), "star", kEraserOrder - 1);
    dust->rateOverTime = 40;
    dust->startLifetime = {0.4f, 0.9f};
    dust->startSpeed = {0.3f, 1.0f};
    dust->startSize = {0.15f, 0.35f};
    dust->startColor = {Color(1, 1, 1, 0.8f), Color(0.9f, 0.9f, 0.9f, 0.5f)};
    dust->gravityModifier = -0.05f;
    dust->simulationSpace = Engine::ParticleSystemSimulationSpace::World;
    eraser->parent = holder->transform();
    eraser->eraser = rubber->transform();
    eraser->sprite = sprite;
    eraser->particle = dust;
    eraser->verticalStart = {0, 4.2f, 0};
    eraser->verticalEnd = {0, -4.2f, 0};
    eraser->horizontalStart = {-1.8f, 0, 0};
    eraser->horizontalEnd = {1.8f, 0, 0};
}

Core::DrawSparkle* BuildSparkle() {
    GameObject* go = GameObject::Create("DrawSparkle");
    auto* sparkle = go->AddComponent<Core::DrawSparkle>();
    ParticleSystem* root = Particles("Sparkle", go->transform(), "spark", kSparkleOrder);
    root->rateOverTime = 30;
    root->startLifetime = {0.25f, 0.5f};
    root->startSpeed = {0.4f, 1.2f};
    root->startSize = {0.12f, 0.28f};
    root->simulationSpace = Engine::ParticleSystemSimulationSpace::World;
    ParticleSystem* glints = Particles("Glints", root->transform(), "star", kSparkleOrder);
    glints->rateOverTime = 12;
    glints->startLifetime = {0.3f, 0.6f};
    glints->startSpeed = {0.1f, 0.4f};
    glints->startSize = {0.2f, 0.35f};
    glints->simulationSpace = Engine::ParticleSystemSimulationSpace::World;
    sparkle->thisTransform = go->transform();
    sparkle->parentParticle = root;
    sparkle->particles = {root, glints};
    return sparkle;
}

ParticleSystem* BuildConfetti() {
    ParticleSystem* confetti = Particles("Confetti", nullptr, "confetti", kConfettiOrder);
    confetti->transform()->SetPosition({0, 6.5f, 0});
    confetti->loop = false;
    confetti->duration = 1.0f;
    confetti->rateOverTime = 0;
    confetti->bursts = {{0.0f, 60, 1, 0.01f}, {0.25f, 40, 1, 0.01f}};
    confetti->startLifetime = {2.0f, 3.0f};
    confetti->startSpeed = {2.0f, 5.0f};
    confetti->startSize = {0.12f, 0.22f};
    confetti->direction = {0, -1, 0};
    confetti->spreadAngle = 70;
    confetti->shapeRadius = 3.0f;
    confetti->gravityModifier = 0.35f;
    confetti->startColor = {Color(0.96f, 0.51f, 0.51f, 1), Color(0.52f, 0.79f, 0.98f, 1)};
    confetti->simulationSpace = Engine::ParticleSystemSimulationSpace::World;
    return confetti;
}

}  // namespace

void ClassicScene::RegisterAssets() {
    Core::DotEffect::InstallForLevels();
    // The start-up scene will do this once it exists; a special level's win stores its card here.
    Manager::DataManager::RegisterCollectionStore();
    EffectTemplates::Register();
    Box::PlayScreens::Register(Engine::Resources::LoadAsset<Data::ItemShopData>(Data::ItemShopData::kPath));
    Box::EndLayout::RegisterEndLevelBoxes(Box::EndLayout::ShippedData());
}

void ClassicScene::Build() {
    RegisterAssets();
    // The start-up sequence will start the ad services; until it exists the play screens' skip
    // and hint would find no rewarded ad ready.
    Tavoro::AdManager::Instance()->AsyncInit();
    Engine::World::ConstructionScope scope;
    Engine::Camera* camera = BuildCamera();
    BuildSoundManager();
    BuildEraser();
    GameObject::Create("HomeManager")->AddComponent<Manager::HomeManager>();

    GameObject* effects = GameObject::Create("BackgroundEffects");
    GameObject* hand = GameObject::Create("HandNoti");
    auto* handSprite = GameObject::Create("Hand", hand->transform())->AddComponent<Engine::SpriteRenderer>();
    handSprite->sprite = Engine::Sprite::Load("sprites/effects/hand");
    handSprite->sortingOrder = kHandOrder;
    handSprite->transform()->SetLocalPosition({0.35f, -0.45f, 0});
    handSprite->transform()->SetLocalScale(Vector3(0.8f, 0.8f, 1));
    hand->SetActive(false);

    GameObject* hint = GameObject::Create("HintEffect");
    ParticleSystem* hintParticle = Particles("HintParticle", hint->transform(), "star", kHintOrder);
    hintParticle->rateOverTime = 40;
    hintParticle->startLifetime = {0.3f, 0.6f};
    hintParticle->startSpeed = {0.2f, 0.6f};
    hintParticle->startSize = {0.25f, 0.45f};
    hintParticle->startColor = {Color(1, 0.95f, 0.6f, 1), Color(1, 0.8f, 0.4f, 0.8f)};
    hintParticle->simulationSpace = Engine::ParticleSystemSimulationSpace::World;
    hint->SetActive(false);

    auto* controller = GameObject::Create("GameController")->AddComponent<Manager::GameController>();
    controller->sceneCamera = camera;
    controller->confetti = BuildConfetti();
    controller->cameraTransform = camera->transform();
    controller->wrongMaterial = LineMaterial("Wrong", Color(0.90f, 0.22f, 0.27f, 1));
    controller->hintMaterial = LineMaterial("Hint", Color(1.0f, 0.78f, 0.35f, 0.9f));
    controller->levelData = Engine::Resources::LoadAsset<Data::LevelSO>(Data::LevelSO::kClassicPath);
    controller->shopData = Engine::Resources::LoadAsset<Data::ItemShopData>(Data::ItemShopData::kPath);
    controller->handNoti = hand->transform();
    controller->hintTransform = hint->transform();
    controller->hintParticle = hintParticle;
    controller->timeLimited = 6.0f;
    controller->levelLimited = 3;
    controller->levelLoseLimited = 3;
    controller->bgEffectContent = effects->transform();
    controller->bgType = OEnum::BGType::Nothing;
    controller->drawSparkle = BuildSparkle();
    controller->fakeLoading = BuildFakeLoading();
}

}  // namespace Ostrel::App
