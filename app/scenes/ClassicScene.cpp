/*
 * Registers the templates the game scenes draw on and builds the classic scene. Build registers
 * the assets and starts the ads before making any object, then creates the shared parts, the
 * HomeManager and the GameController, which is dressed with the camera and the classic level path.
 */
#include "app/scenes/ClassicScene.h"

#include "app/scenes/EffectTemplates.h"
#include "app/scenes/SceneParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "gameplay/controllers/GameController.h"
#include "gameplay/controllers/HomeManager.h"
#include "gameplay/data/DataManager.h"
#include "gameplay/data/ItemShopData.h"
#include "gameplay/data/LevelSO.h"
#include "gameplay/effects/DotEffect.h"
#include "screens/layouts/CollectionLayouts.h"
#include "screens/layouts/EndLevelLayouts.h"
#include "screens/layouts/ShopLayouts.h"
#include "screens/play/PlayScreens.h"
#include "screens/popups/PopupScreens.h"

namespace Ostrel::App {

// ChallengeScene::Build calls this too, so it runs again whenever either scene is built: whatever
// is added must suit both scenes and bear being repeated.
void ClassicScene::RegisterAssets() {
    Core::DotEffect::InstallForLevels();
    // The start-up scene will do this once it exists; a special level's win stores its card here.
    Manager::DataManager::RegisterCollectionStore();
    EffectTemplates::Register();
    // One loaded shop asset serves both the play screens and the shop box, so they work from the
    // same data.
    auto shop = Engine::Resources::LoadAsset<Data::ItemShopData>(Data::ItemShopData::kPath);
    Box::PlayScreens::Register(shop);
    Box::Layout::RegisterShopBox(shop);
    Box::Layout::RegisterCollectionBoxes();
    Box::EndLayout::RegisterEndLevelBoxes(Box::EndLayout::ShippedData());
    Box::PopupScreens::Register();
}

void ClassicScene::Build() {
    RegisterAssets();
    SceneParts::EnsureAdsStarted();
    // The scope stays open to the end of Build, so the controller gets its values while it is
    // still in force.
    Engine::World::ConstructionScope scope;
    Engine::Camera* camera = SceneParts::BuildCamera();
    SceneParts::BuildSoundManager();
    SceneParts::BuildEraser();
    SceneParts::BuildNotifications();
    Engine::GameObject::Create("HomeManager")->AddComponent<Manager::HomeManager>();
    auto* controller = Engine::GameObject::Create("GameController")->AddComponent<Manager::GameController>();
    SceneParts::DressPlayController(*controller, camera, Data::LevelSO::kClassicPath);
}

}  // namespace Ostrel::App
