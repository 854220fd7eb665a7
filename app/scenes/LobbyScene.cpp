#include "app/scenes/LobbyScene.h"

#include "app/scenes/SceneParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/audio/GameAudioSource.h"
#include "framework/audio/GameBgMusic.h"
#include "template/lobby/layouts/LobbyLayouts.h"
#include "template/records/config/GameConst.h"

namespace Ostrel::App {

static_assert(LobbyScene::kBuildIndex == static_cast<int>(GameConst::SceneID::LOBBY));

void LobbyScene::Build() {
    LobbyLayouts::Register();
    SceneParts::EnsureAdsStarted();
    Engine::World::ConstructionScope scope;
    SceneParts::BuildCamera();
    Engine::GameObject::Create("GameAudioSource")->AddComponent<GameAudioSource>();
    Engine::GameObject* music = Engine::GameObject::Create("GameBgMusic");
    music->AddComponent<Engine::AudioSource>()->SetLoop(true);
    music->AddComponent<GameBgMusic>();
    LobbyLayouts::BuildLobby();
}

}  // namespace Ostrel::App
