/*
 * Exercises the template shop in its real scene, both by pointer taps and by direct calls to its
 * manager and cards. The fixture registers the scene table, loads the shop scene and keeps its
 * ShopScene for the helpers. Purchases are judged by the gold in the user record, the coin images
 * under the scene and the captured log, since the record changes at once while the coins and the
 * top bar follow over time.
 */
#include <gtest/gtest.h>

#include "app/scenes/TemplateShopScene.h"
#include "engine/backend/raster/OffscreenRenderer.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/utils/StringUtility.h"
#include "template/lobby/MainMenu.h"
#include "template/lobby/TopBar.h"
#include "template/records/config/ConfigMgr.h"
#include "template/records/stored/UserDataMgr.h"
#include "template/shop/ShopBox.h"
#include "template/shop/ShopItem.h"
#include "template/shop/ShopMgr.h"
#include "template/shop/ShopScene.h"
#include "tests/support/PlaySceneFixture.h"

namespace {

class TemplateShopSceneTest : public Testing::PlaySceneFixture {
protected:
    // Not owned. It dangles once a test leaves the shop scene, as the back button does.
    ShopScene* scene = nullptr;

    void SetUp() override {
        PlaySceneFixture::SetUp();
        Ostrel::App::SceneTable::Register();
        Engine::SceneManager::LoadScene(Ostrel::App::TemplateShopScene::kBuildIndex);
        Seconds(1.0f);
        scene = Engine::World::Get().FindObjectOfType<ShopScene>();
        ASSERT_NE(scene, nullptr);
    }
    // Gives null when no card is listed for the id or the object has no ShopItem.
    ShopItem* Card(int itemId) {
        Engine::GameObject* go = scene->GetItem(itemId);
        return go ? go->GetComponent<ShopItem>() : nullptr;
    }
    int Coins() {
        int n = 0;
        // Counts images whose name begins with "Coin" and which hang directly under the scene
        // object. "Coin3" there adds 1, while "GoldCoin" or a coin nested inside a card adds 0.
        for (Engine::Image* image : scene->gameObject()->GetComponentsInChildren<Engine::Image>())
            n += image->gameObject()->name.rfind("Coin", 0) == 0 &&
                 image->transform()->parent() == scene->transform();
        return n;
    }
};

// Bought through the pointer: too little gold is refused with the toast; a gold item's gold flies
// to the top bar, which counts to the new total; the back button leads to the lobby.
TEST_F(TemplateShopSceneTest, Buy_RefusedWithoutGoldThenTheGoldFliesAndBackGoesToTheLobby) {
    UserData& record = UserDataMgr::Instance()->GetUserData();
    // One gold short of the price, the closest case that must be refused. The card is reloaded
    // afterwards so that it works from the new price.
    ConfigMgr::Instance()->shopConfig.itemDictionary[4].Cost = 250;
    record.Gold = 249;
    Card(4)->LoadData();
    {
        Engine::LogCapture log;
        ASSERT_TRUE(Tap(Card(4)->goldButton->transform()));
        EXPECT_EQ(log.Count("Not enough gold"), 1);
        EXPECT_EQ(record.Gold, 249);
        EXPECT_EQ(record.Ticket, 0);
    }

    const ItemConfigData* pouch = ConfigMgr::Instance()->shopConfig.GetItemConfigData(2);
    ASSERT_NE(pouch, nullptr);
    // The price is paid and the gift added in one purchase: a cost of 100 with a gift of 500 would
    // give 249 - 100 + 500 = 649.
    const int want = 249 - static_cast<int>(pouch->Cost) + pouch->Gift[0].Num;
    ASSERT_TRUE(Tap(Card(2)->goldButton->transform()));
    EXPECT_EQ(record.Gold, want);
    Seconds(0.2f);
    EXPECT_EQ(Coins(), ShopMgr::GetAmountFlyingGoldItem(pouch->Gift[0].Num));
    Seconds(0.5f);
    // The coins on their way, in the test temporary folder.
    Engine::OffscreenRenderer off(Engine::Screen::Width(), Engine::Screen::Height());
    off.RenderWorld();
    EXPECT_TRUE(off.SavePng(::testing::TempDir() + "template-shop-flying-gold.png"));
    Seconds(3.0f);
    // By now the coins have landed and are gone, and the top bar has finished counting to the
    // total the record held from the start.
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(scene->topBar->goldText->text(), StringUtility::StandardNumber(want));

    ASSERT_TRUE(Tap(scene->topBar->backButton->transform()));
    RunUntil([] { return Engine::World::Get().FindObjectOfType<MainMenu>() != nullptr; }, 2.0f);
    EXPECT_NE(Engine::World::Get().FindObjectOfType<MainMenu>(), nullptr);
    EXPECT_EQ(Engine::World::Get().FindObjectOfType<ShopScene>(), nullptr);
}

// Coming back to the shop, the box card shows the box as the manager has it.
TEST_F(TemplateShopSceneTest, Reenter_TheBoxCardShowsTheWaitingBox) {
    TemplateShop::ShopBox* box = scene->box.Get();
    EXPECT_TRUE(box->openButton->interactable);  // a first start: ready
    ShopMgr::Instance()->OnReceiveFreeBox();
    EXPECT_FALSE(box->openButton->interactable);
    scene->gameObject()->SetActive(false);
    // Puts the card back into its claim look while inactive, so the waiting state seen below can
    // come only from the refresh on reactivation.
    box->ShowClaimImage();  // as authored
    scene->gameObject()->SetActive(true);
    EXPECT_FALSE(box->openButton->interactable);
    EXPECT_TRUE(box->prepareTimeText->gameObject()->activeSelf());
    // No frame has run since the box was received, so the full waiting time is still showing.
    EXPECT_EQ(box->prepareTimeText->text(), "10:00");
}

TEST_F(TemplateShopSceneTest, TwoCardsWithOneItemId_TheLastWinsAndIsLogged) {
    Engine::GameObject* extra = Engine::GameObject::Create("Extra", scene->transform());
    // Item 2 already has a card in the scene, which makes this one the duplicate.
    extra->AddComponent<ShopItem>()->itemId = 2;
    Engine::LogCapture log;
    scene->AddToListItem(extra);
    EXPECT_EQ(log.Count("two cards for item 2"), 1);
    EXPECT_EQ(scene->GetItem(2), extra);
}

// A card whose item has no shop record could credit nothing, so it takes no gold.
TEST_F(TemplateShopSceneTest, ItemWithoutRecord_RefusesTheSale) {
    ShopItem* card = Card(3);
    // Repoints an existing card to an id without a record; LoadData then has to cope with the
    // unknown item.
    card->itemId = 9999;
    card->LoadData();
    UserData& record = UserDataMgr::Instance()->GetUserData();
    // A copy, because `record` is a reference and would show any change made by the sale.
    const int gold = record.Gold;
    Engine::LogCapture log;
    card->BuyByGold();
    EXPECT_EQ(log.Count("item 9999 has no shop record; not sold"), 1);
    EXPECT_EQ(record.Gold, gold);
}

}  // namespace
