#include "app/scenes/LobbyScene.h"

#include "app/scenes/SceneParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "framework/popups/layouts/PopupLayouts.h"
#include "services/bridge/Bridge.h"
#include "template/devtools/DevTools.h"
#include "template/lobby/layouts/LobbyLayouts.h"
#include "template/records/config/GameConst.h"

namespace Ostrel::App {

static_assert(LobbyScene::kBuildIndex == static_cast<int>(GameConst::SceneID::LOBBY));

void LobbyScene::Build() {
    LobbyLayouts::Register();
    SceneParts::EnsureAdsStarted();
    Engine::World::ConstructionScope scope;
    SceneParts::BuildCamera();
    SceneParts::BuildTemplateAudio();
    LobbyLayouts::BuildLobby();
    // The web bridge, with the screenshot key it hands its captures from when the tools are on.
    Engine::GameObject* bridge = Engine::GameObject::Create("Bridge");
    if (DevTools::Enabled()) DevTools::AddScreenshotKey(bridge);
    bridge->AddComponent<Bridge>();
    // The toasts of the lobby's popups (the name popup's warning).
    Engine::Instantiate(Engine::Resources::FindTemplate(PopupLayouts::TOAST));
}

}  // namespace Ostrel::App
