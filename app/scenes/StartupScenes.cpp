#include "app/scenes/StartupScenes.h"
#include "app/scenes/SceneParts.h"

#include "app/Loading.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/data/GameConfig.h"
#include "framework/data/Idle.h"
#include "framework/messages/SplashObjScript.h"
#include "framework/sound/AudioSO.h"
#include "framework/sound/OptionSetingSound.h"
#include "framework/sound/SoundManager.h"
#include "gameplay/data/DataManager.h"
#include "gameplay/data/OpenDataHandle.h"
#include "screens/layouts/LoadingCover.h"
#include "screens/popups/PopupScreens.h"
#include "services/analytics/TrackingObjScript.h"
#include "services/connectivity/InternetChecker.h"

namespace Ostrel::App {
namespace {

using Engine::GameObject;

// Above the game scene, which loads under it while the bar fills.
constexpr int kLoadingOrder = 100;

}  // namespace

void StartupScenes::BuildIdle() {
    Manager::DataManager::RegisterCollectionStore();
    Engine::World::ConstructionScope scope;
    // Not the main camera: the game scene's camera takes that part while this scene unloads.
    GameObject* cameraObject = GameObject::Create("Idle Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->backgroundColor = Engine::Color::FromRgba32(246, 240, 230);
    camera->depth = -10;

    // Before Idle, so that Idle's frame rate is the one that holds.
    GameObject* startup = GameObject::Create("Startup");
    startup->AddComponent<SplashObjScript>();
    startup->AddComponent<Vantix::Systems::GameConfig>();
    GameObject::Create("Idle")->AddComponent<Idle>();

    GameObject::Create("OpenDataHandle")->AddComponent<Manager::OpenDataHandle>();
    GameObject::Create("TrackingObjScript")->AddComponent<Tavoro::TrackingObjScript>();
    // The sound manager keeps its object for the run; the game scenes find it here.
    SceneParts::BuildSoundManager();
}

void StartupScenes::BuildLoading() {
    Engine::World::ConstructionScope scope;
    Box::Layout::LoadingCover cover = Box::Layout::BuildLoadingCover("Loading Canvas", kLoadingOrder);
    auto* loading = GameObject::Create("Loading")->AddComponent<Loading>();
    loading->progressImage = cover.bar;
    loading->loadingText = cover.label;
    // The watcher keeps its object for the run once it wakes; the game scenes have none.
    Box::PopupScreens::Register();
    GameObject::Create("InternetChecker")->AddComponent<InternetChecker>();
}

}  // namespace Ostrel::App
