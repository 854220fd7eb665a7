/*
 * Creates and wires by hand the objects that several scenes share, with their tuning values kept
 * here instead of in asset files. The scene builders open a World::ConstructionScope before
 * calling the object builders, which open none themselves. Particles is the base of the effects:
 * the eraser, sparkle, burst and hint builders call it and then override its settings.
 * DressPlayController comes last and gathers most of these parts into one controller, so a changed
 * value here reaches every scene that uses the part.
 */
#include "app/scenes/SceneParts.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "framework/audio/GameAudioSource.h"
#include "framework/audio/GameBgMusic.h"
#include "framework/sound/AudioSO.h"
#include "framework/sound/OptionSetingSound.h"
#include "framework/sound/SoundManager.h"
#include "gameplay/controllers/CameraConfig.h"
#include "gameplay/controllers/PlayController.h"
#include "gameplay/data/ItemShopData.h"
#include "gameplay/data/LevelSO.h"
#include "gameplay/domains/DrawSparkle.h"
#include "gameplay/effects/Eraser.h"
#include "services/ads/AdManager.h"
#include "services/ads/MaxManager.h"
#include "services/notifications/MobileNotificationObject.h"

namespace Ostrel::App::SceneParts {

using Engine::Color;
using Engine::GameObject;
using Engine::ParticleSystem;
using Engine::Transform;
using Engine::Vector3;

Engine::GameObject* BuildFakeLoading() {
    // Order 90 stays under the loading scene's canvas at 100, so this cover does not hide the
    // loading bar while a game scene comes up beneath it.
    Engine::Canvas* canvas = Engine::UI::NewCanvas("FakeLoading", 90);
    Engine::Image* cover =
        Engine::UI::NewImage("Cover", canvas->transform(), {1080, 1920}, Engine::Color::White(),
                             Engine::Sprite::Load("sprites/ui/cover"));
    Engine::UI::Fill(cover->gameObject());
    return canvas->gameObject();
}

void BuildTemplateAudio() {
    Engine::GameObject::Create("GameAudioSource")->AddComponent<GameAudioSource>();
    Engine::GameObject* music = Engine::GameObject::Create("GameBgMusic");
    // Looping is set on the source before GameBgMusic joins the same object, so the component is
    // added next to a source that is ready.
    music->AddComponent<Engine::AudioSource>()->SetLoop(true);
    music->AddComponent<GameBgMusic>();
}

void EnsureAdsStarted() {
    // The check asks MaxManager but the start goes through AdManager, so a repeat call does
    // nothing only once MaxManager reports that it has started.
    if (!::MaxManager::Instance()->HasStarted()) Tavoro::AdManager::Instance()->AsyncInit();
}

std::shared_ptr<Engine::Material> LineMaterial(const char* name, Color color) {
    // A new material for each call, so recolouring one kind of line leaves the others alone.
    auto material = std::make_shared<Engine::Material>();
    material->name = name;
    material->color = color;
    material->mainTexture = Engine::Sprite::Load("sprites/lines/solid");
    return material;
}

// The sprite name serves twice, as the material's name and as the file name: "star" loads
// "sprites/effects/star". A null parent leaves the system at the top of the scene. With
// playOnAwake off, whoever owns the system must start it.
ParticleSystem* Particles(const char* name, Transform* parent, const char* sprite, int order) {
    auto* p = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
    auto material = std::make_shared<Engine::Material>();
    material->name = sprite;
    material->mainTexture = Engine::Sprite::Load(std::string("sprites/effects/") + sprite);
    p->sharedMaterial = material;
    p->sortingOrder = order;
    p->playOnAwake = false;
    // Particles already emitted stay where they were when the emitter moves, which lets the
    // sparkle and the chalk dust leave a trail.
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
    // CameraConfig gets the camera directly, so the orthographic size above is only the value it
    // starts from.
    go->AddComponent<Systems::CameraConfig>()->mainCamera = camera;
    return camera;
}

void BuildSoundManager() {
    GameObject* go = GameObject::Create("SoundManager");
    auto* sound = go->AddComponent<Vantix::SoundManager>();
    sound->option = Vantix::Systems::OptionSetingSound::ToggleMusic |
                    Vantix::Systems::OptionSetingSound::ToggleSFX |
                    Vantix::Systems::OptionSetingSound::ToggleVibrate;
    // Music and effects need separate sources because looping is set per source: the one on the
    // manager's own object repeats, while the one on the "Sfx" child plays its clips once.
    auto* music = go->AddComponent<Engine::AudioSource>();
    music->SetLoop(true);
    sound->musicSource = music;
    sound->sfxSource = GameObject::Create("Sfx", go->transform())->AddComponent<Engine::AudioSource>();
    sound->audioAsset =
        Engine::Resources::LoadAsset<Vantix::Datas::AudioSO>(Vantix::Datas::AudioSO::GameAssetPath);
}

void BuildNotifications() {
    GameObject* go = GameObject::Create("MobileNotificationObject");
    auto* notifications = go->AddComponent<MobileNotificationObject>();
    notifications->NOTIFICATION_ID = "ostrel_reminders";
    notifications->NOTIFICATION_NAME = "Ostrel";
    notifications->NOTIFICATION_CATEGORY = "reminders";
    notifications->THREAD_IDENTIFIER = "reminders";
}

void BuildEraser() {
    // The chain is Eraser, Holder, Rubber, Chalk. Holder and Rubber are handed over as separate
    // transforms, so each can be moved without the other, and the 0.9 scale touches only the
    // rubber and its dust.
    GameObject* go = GameObject::Create("Eraser");
    auto* eraser = go->AddComponent<Manager::Eraser>();
    GameObject* holder = GameObject::Create("Holder", go->transform());
    GameObject* rubber = GameObject::Create("Rubber", holder->transform());
    rubber->transform()->SetLocalScale(Vector3(0.9f, 0.9f, 1));
    auto* sprite = rubber->AddComponent<Engine::SpriteRenderer>();
    sprite->sprite = Engine::Sprite::Load("sprites/effects/eraser");
    sprite->sortingOrder = kEraserOrder;
    // Alpha 0 keeps the rubber invisible though its object is active; it shows only once its alpha
    // is raised.
    sprite->color = Color(1, 1, 1, 0);
    // One order below the rubber, 19 against 20, so the dust is drawn behind it.
    ParticleSystem* dust = Particles("Chalk", rubber->transform(), "star", kEraserOrder - 1);
    dust->rateOverTime = 40;
    dust->startLifetime = {0.4f, 0.9f};
    dust->startSpeed = {0.3f, 1.0f};
    dust->startSize = {0.15f, 0.35f};
    dust->startColor = {Color(1, 1, 1, 0.8f), Color(0.9f, 0.9f, 0.9f, 0.5f)};
    // Negative gravity makes the dust drift upwards.
    dust->gravityModifier = -0.05f;
    eraser->parent = holder->transform();
    eraser->eraser = rubber->transform();
    eraser->sprite = sprite;
    eraser->particle = dust;
    // The two wipes run 8.4 units from top to bottom and 3.6 units from left to right.
    eraser->verticalStart = {0, 4.2f, 0};
    eraser->verticalEnd = {0, -4.2f, 0};
    eraser->horizontalStart = {-1.8f, 0, 0};
    eraser->horizontalEnd = {1.8f, 0, 0};
}

Core::DrawSparkle* BuildSparkle(bool glints) {
    GameObject* go = GameObject::Create("DrawSparkle");
    auto* sparkle = go->AddComponent<Core::DrawSparkle>();
    ParticleSystem* root = Particles("Sparkle", go->transform(), "spark", kSparkleOrder);
    root->rateOverTime = 30;
    root->startLifetime = {0.25f, 0.5f};
    root->startSpeed = {0.4f, 1.2f};
    root->startSize = {0.12f, 0.28f};
    sparkle->thisTransform = go->transform();
    sparkle->parentParticle = root;
    // The list holds the root as well as the extra layer: one entry without glints, two with them.
    // This assignment replaces the whole list, so it has to come before the push_back below.
    sparkle->particles = {root};
    if (glints) {
        ParticleSystem* layer = Particles("Glints", root->transform(), "star", kSparkleOrder);
        layer->rateOverTime = 12;
        layer->startLifetime = {0.3f, 0.6f};
        layer->startSpeed = {0.1f, 0.4f};
        layer->startSize = {0.2f, 0.35f};
        sparkle->particles.push_back(layer);
    }
    return sparkle;
}

// Plays once per start. The steady rate is zero, so all particles come from the bursts: 60 at once
// and 40 after 0.25 seconds, 100 in total. The longest lifetime is 3 seconds, so the last piece is
// gone about 3.25 seconds after the start. The duration must stay above 0.25 or the second burst
// is lost.
ParticleSystem* BuildBurst(const char* name, const char* sprite, Vector3 at, Vector3 direction) {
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

namespace {

// The picture sits on a child so that its offset survives when the root is moved: with HandNoti at
// (1, 1) the picture is at (1.35, 0.55). The hand starts inactive.
Transform* BuildHand() {
    GameObject* hand = GameObject::Create("HandNoti");
    auto* sprite = GameObject::Create("Hand", hand->transform())->AddComponent<Engine::SpriteRenderer>();
    sprite->sprite = Engine::Sprite::Load("sprites/effects/hand");
    sprite->sortingOrder = kHandOrder;
    sprite->transform()->SetLocalPosition({0.35f, -0.45f, 0});
    sprite->transform()->SetLocalScale(Vector3(0.8f, 0.8f, 1));
    hand->SetActive(false);
    return hand->transform();
}

// Returns the particle system, not the inactive holder above it. To show the hint, the holder must
// be activated and the particles started, as Particles turns playOnAwake off.
ParticleSystem* BuildHintParticle() {
    GameObject* hint = GameObject::Create("HintEffect");
    ParticleSystem* p = Particles("HintParticle", hint->transform(), "star", kHintOrder);
    p->rateOverTime = 40;
    p->startLifetime = {0.3f, 0.6f};
    p->startSpeed = {0.2f, 0.6f};
    p->startSize = {0.25f, 0.45f};
    p->startColor = {Color(1, 0.95f, 0.6f, 1), Color(1, 0.8f, 0.4f, 0.8f)};
    hint->SetActive(false);
    return p;
}

}  // namespace

// The camera must not be null, since its transform is read here. Only the camera and the level
// list differ between callers; the other values are fixed below.
void DressPlayController(Manager::PlayController& controller, Engine::Camera* camera, const char* levelPath) {
    GameObject* effects = GameObject::Create("BackgroundEffects");
    ParticleSystem* hint = BuildHintParticle();
    controller.sceneCamera = camera;
    // Starts at y 6.5, above the camera's initial orthographic size of 5.8, and falls into view.
    controller.confetti = BuildBurst("Confetti", "confetti", {0, 6.5f, 0}, {0, -1, 0});
    controller.cameraTransform = camera->transform();
    controller.wrongMaterial = LineMaterial("Wrong", Color(0.90f, 0.22f, 0.27f, 1));
    controller.hintMaterial = LineMaterial("Hint", Color(1.0f, 0.78f, 0.35f, 0.9f));
    controller.levelData = Engine::Resources::LoadAsset<Data::LevelSO>(levelPath);
    controller.shopData = Engine::Resources::LoadAsset<Data::ItemShopData>(Data::ItemShopData::kPath);
    controller.handNoti = BuildHand();
    // The parent is the "HintEffect" holder, so moving or activating hintTransform affects the
    // marker as a whole.
    controller.hintTransform = hint->transform()->parent();
    controller.hintParticle = hint;
    controller.timeLimited = 6.0f;
    controller.levelLimited = 3;
    controller.levelLoseLimited = 3;
    controller.bgEffectContent = effects->transform();
    controller.bgType = OEnum::BGType::Nothing;
    controller.drawSparkle = BuildSparkle(true);
    controller.fakeLoading = BuildFakeLoading();
}

}  // namespace Ostrel::App::SceneParts
