/*
 * Registers the shop's layouts and checks the ads before opening the construction scope, then
 * builds camera, sound and shop inside it, in that order.
 */
#include "app/scenes/TemplateShopScene.h"

#include "app/scenes/SceneParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "template/records/config/GameConst.h"
#include "template/shop/layouts/ShopLayouts.h"

namespace Ostrel::App {

void TemplateShopScene::Build() {
    ShopLayouts::Register();
    SceneParts::EnsureAdsStarted();
    Engine::World::ConstructionScope scope;
    SceneParts::BuildCamera();
    SceneParts::BuildTemplateAudio();
    ShopLayouts::BuildShop();
}

}  // namespace Ostrel::App
