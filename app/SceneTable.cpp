#include "app/SceneTable.h"

#include "app/scenes/ClassicScene.h"
#include "engine/core/SceneManager.h"

namespace Ostrel::App {

void SceneTable::Register() {
    Engine::SceneManager::RegisterScene(ClassicScene::kBuildIndex, ClassicScene::kName, &ClassicScene::Build);
}

}  // namespace Ostrel::App
