#include "app/scenes/TemplateShopScene.h"

#include "app/scenes/SceneParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/audio/GameAudioSource.h"
#include "framework/audio/GameBgMusic.h"
#include "template/records/config/GameConst.h"
#include "template/shop/layouts/ShopLayouts.h"

namespace Ostrel::App {

void TemplateShopScene::Build() {
    ShopLayouts::Register();
    SceneParts::EnsureAdsStarted();
    Engine::World::ConstructionScope scope;
    SceneParts::BuildCamera();
    Engine::GameObject::Create("GameAudioSource")->AddComponent<GameAudioSource>();
    Engine::GameObject* music = Engine::GameObject::Create("GameBgMusic");
    music->AddComponent<Engine::AudioSource>()->SetLoop(true);
    music->AddComponent<GameBgMusic>();
    ShopLayouts::BuildShop();
}

}  // namespace Ostrel::App
