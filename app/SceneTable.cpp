/*
 * Fills the scene manager's table, tying each build index and name to the function that builds
 * that scene. The popup and reward templates are registered ahead of the scenes. The builders are
 * passed as function pointers and not called here.
 */
#include "app/SceneTable.h"

#include "app/scenes/ChallengeScene.h"
#include "app/scenes/ClassicScene.h"
#include "app/scenes/LobbyScene.h"
#include "app/scenes/StartupScenes.h"
#include "app/scenes/TemplateShopScene.h"
#include "app/scenes/TutorialScene.h"
#include "engine/core/SceneManager.h"
#include "framework/rewards/layouts/RewardLayouts.h"
#include "template/scenes/TemplatePopups.h"

namespace Ostrel::App {

void SceneTable::Register() {
    // The service layer's dialogs show through the template's popup stack in every scene.
    TemplatePopups::Register();
    // The reward box and icon bursts exist as templates for any screen that shows rewards.
    RewardLayouts::Register();
    // Each scene class owns its index and name, but Loading keeps its own constants for the scenes
    // it uses, such as 3 for classic and 5 for challenge, so the two must change together. Loading
    // also refuses an index that has no name, so a scene must be listed here to be started.
    Engine::SceneManager::RegisterScene(StartupScenes::kIdleIndex, StartupScenes::kIdleName,
                                        &StartupScenes::BuildIdle);
    Engine::SceneManager::RegisterScene(StartupScenes::kLoadingIndex, StartupScenes::kLoadingName,
                                        &StartupScenes::BuildLoading);
    Engine::SceneManager::RegisterScene(TutorialScene::kBuildIndex, TutorialScene::kName,
                                        &TutorialScene::Build);
    Engine::SceneManager::RegisterScene(ClassicScene::kBuildIndex, ClassicScene::kName, &ClassicScene::Build);
    Engine::SceneManager::RegisterScene(LobbyScene::kBuildIndex, LobbyScene::kName, &LobbyScene::Build);
    Engine::SceneManager::RegisterScene(ChallengeScene::kBuildIndex, ChallengeScene::kName,
                                        &ChallengeScene::Build);
    Engine::SceneManager::RegisterScene(TemplateShopScene::kBuildIndex, TemplateShopScene::kName,
                                        &TemplateShopScene::Build);
}

}  // namespace Ostrel::App
