/*
 * Fills one shop card from its item record and sells the item for gold. The card enters itself in
 * the scene's list in Awake and loads its record in Start. A tap spends the gold first, then
 * passes the item id to ShopMgr for crediting, and last has the scene bring the top bar's gold up
 * to date.
 */
#include "template/shop/ShopItem.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/audio/AudioManager.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/popups/UIManager.h"
#include "framework/utils/StringUtility.h"
#include "template/records/config/ConfigMgr.h"
#include "template/records/config/ItemImageSO.h"
#include "template/records/stored/UserDataMgr.h"
#include "template/shop/ShopMgr.h"
#include "template/shop/ShopScene.h"

void ShopItem::Awake() {
    // The scene files the card under its itemId, so the id and the shop link must be set before
    // Awake runs.
    if (ShopScene* scene = shop.Get()) scene->AddToListItem(gameObject());
    if (auto* button = goldButton.Get()) {
        Engine::Ref<ShopItem> self = this;
        button->onClick.AddPersistentListener([self] {
            if (ShopItem* item = self.Get()) item->BuyByGold();
        });
    }
}

void ShopItem::Start() {
    LoadData();
}

void ShopItem::LoadData() {
    if (Engine::Image* image = icon.Get(); image && itemImageSO)
        image->sprite = itemImageSO->GetItemImage(itemId);
    itemConfigData = ConfigMgr::Instance()->shopConfig.GetItemConfigData(itemId);
    // Without a record the labels and button keep the look they had, and BuyByGold refuses the
    // sale.
    if (!itemConfigData) return;
    if (Engine::Label* num = numText.Get(); num && !itemConfigData->Gift.empty())
        num->SetText("x" + StringUtility::StandardNumber(itemConfigData->Gift[0].Num));
    if (auto* button = goldButton.Get())
        button->gameObject()->SetActive(itemConfigData->Currency == ShopCurrency::GOLD);
    if (Engine::Label* gold = goldText.Get())
        gold->SetText(StringUtility::StandardNumber(static_cast<std::int64_t>(itemConfigData->Cost)));
}

void ShopItem::BuyByGold() {
    AudioManager::OnClickSound();
    // Without a record nothing could be credited: the gold stays.
    if (!itemConfigData) {
        Engine::Debug::LogError(Engine::Format("ShopItem: item {0} has no shop record; not sold", itemId));
        return;
    }
    // The payment comes before the crediting: when UseGold returns false nothing has been given
    // yet and the sale can simply end.
    if (!UserDataMgr::Instance()->UseGold(static_cast<int>(itemConfigData->Cost))) {
        UIManager::Instance()->ShowWarnNotify("Not enough gold");
        return;
    }
    OnBuySuccess(true);
    ShopScene* scene = shop.Get();
    if (!scene) return;
    // FlyGold updates the gold count itself once its coins are under way, so only the other branch
    // calls UpdateGold directly. A gift of 1000 flies 5 coins, one of 1001 flies 10.
    if (itemConfigData->Type == ShopItemType::GOLD && !itemConfigData->Gift.empty())
        scene->EffectFlyGold(transform(), ShopMgr::GetAmountFlyingGoldItem(itemConfigData->Gift[0].Num));
    else
        scene->UpdateGold();
}

void ShopItem::OnBuySuccess(bool) {
    ShopMgr::Instance()->OnBuySuccessful(itemId);
}
