/*
 * Builds the challenge scene from the parts the classic scene uses, with a ChallengeController in
 * place of the classic one. Assets and ads come first, then the objects, and the controller is
 * dressed last with the camera and the challenge level path.
 */
#include "app/scenes/ChallengeScene.h"

#include "app/scenes/ClassicScene.h"
#include "app/scenes/SceneParts.h"
#include "engine/base/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "gameplay/controllers/ChallengeController.h"
#include "gameplay/data/LevelSO.h"

namespace Ostrel::App {

void ChallengeScene::Build() {
    // The same screens, effects and end-of-level boxes as the classic scene.
    ClassicScene::RegisterAssets();
    SceneParts::EnsureAdsStarted();
    Engine::World::ConstructionScope scope;
    Engine::Camera* camera = SceneParts::BuildCamera();
    SceneParts::BuildSoundManager();
    SceneParts::BuildEraser();
    SceneParts::BuildNotifications();
    auto* controller =
        Engine::GameObject::Create("ChallengeController")->AddComponent<Manager::ChallengeController>();
    SceneParts::DressPlayController(*controller, camera, Data::LevelSO::kChallengePath);
    // Set after the dressing, so these colours stand whatever it assigns.
    controller->wrongColor = Engine::Color(0.90f, 0.22f, 0.27f, 1);
    controller->hintColor = Engine::Color(1.0f, 0.78f, 0.35f, 1);
}

}  // namespace Ostrel::App
