#include <string>

#include <gtest/gtest.h>

#include "engine/backend/Input.h"
#include "engine/backend/headless/OffscreenRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/boxes/ScreenManager.h"
#include "framework/data/DataManager.h"
#include "gameplay/controllers/GameController.h"
#include "gameplay/data/DataManager.h"
#include "gameplay/data/ItemShopData.h"
#include "gameplay/level/Level.h"
#include "screens/play/BackgroundBox.h"
#include "screens/play/GameplayBox.h"
#include "screens/shop/BGCard.h"
#include "screens/shop/PenCard.h"
#include "screens/shop/ShopBox.h"
#include "tests/support/PlaySceneFixture.h"

namespace {

using Engine::PointerPhase;
using Engine::Vector2;
using Ostrel::Box::ShopBox;
using Ostrel::Manager::DataManager;
using Ostrel::OEnum::ItemShopState;

class ShopScenarioTest : public Testing::PlaySceneFixture {
protected:
    // Presses the middle of `t` through the input queue, once nothing covers it.
    void Tap(Engine::Transform* t) {
        ASSERT_NE(t, nullptr);
        Engine::Canvas::UpdateAllLayouts();
        Engine::Vector3 corners[4];
        static_cast<Engine::RectTransform*>(t)->GetWorldCorners(corners);
        const Vector2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        Engine::Graphic* top = Engine::EventSystem::Raycast(at);
        ASSERT_TRUE(top && top->transform()->IsChildOf(t)) << t->gameObject()->name << " is covered";
        Engine::Input::QueuePointer(0, at, PointerPhase::Down);
        Frames(1);
        Engine::Input::QueuePointer(0, at, PointerPhase::Up);
        Frames(1);
    }
    static bool Open(ShopBox* shop) { return shop && shop->gameObject()->activeSelf(); }
    void Screenshot(const std::string& name, int width, int height) {
        Engine::OffscreenRenderer off(width, height);
        ASSERT_TRUE(off.ok());
        off.RenderWorld();
        off.SavePng(::testing::TempDir() + name);
    }
};

TEST_F(ShopScenarioTest, Shop_LooksAtBothTabs) {
    Engine::Sprite::SetDecodeOnLoad(true);
    Vantix::DataManager::Set_Money(1600);
    LoadScene<Ostrel::Manager::GameController>(3);
    auto* hud = Vantix::ScreenManager::GetScreen<Ostrel::Box::GameplayBox>();
    ASSERT_NE(hud, nullptr);
    Tap(hud->NormalContent->transform()->Find("ShopButton"));
    Seconds(1.0f);
    auto* shop = Vantix::ScreenManager::GetScreen<ShopBox>();
    ASSERT_TRUE(Open(shop));
    Screenshot("shop-pens.png", 540, 960);
    Screenshot("shop-pens-tall.png", 540, 1170);
    Tap(shop->bgTabTrans.Get());
    Seconds(1.0f);
    Screenshot("shop-backgrounds.png", 540, 960);
}

}  // namespace
