/*
 * Holds the state machine of a shop item: unowned, owned, chosen. SetState draws a state, while
 * StoreState saves it under the pen or background key, and the two are called separately. Both
 * ways to a chosen card, picking an owned one or unlocking a new one, go through Choose and then
 * post the card, which lets the shop demote the previous choice. Purchase type, price and index
 * come from SetupItem and must be set before the first SetState.
 */
#include "screens/shop/ShopCard.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAsset.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/data/DataManager.h"
#include "framework/messages/ThePostman.h"
#include "framework/utils/StringUtility.h"
#include "gameplay/controllers/TrackingController.h"
#include "gameplay/data/DataManager.h"
#include "screens/play/RewardedAds.h"
#include "services/analytics/TrackingManager.h"

namespace Ostrel::UI {
namespace {

using Manager::DataManager;
using OEnum::ItemShopState;
using OEnum::ItemShopTypePurchase;
using Vantix::GlobalHandle::ThePostman;

void SetOn(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (Engine::GameObject* g = go.Get()) g->SetActive(on);
}

}  // namespace

void ShopCard::SetupItem(ItemShopTypePurchase purchase, int value, std::shared_ptr<Engine::Sprite> sprite,
                         int itemIndex) {
    index = itemIndex;
    typePurchase = purchase;
    price = value;
    if (Engine::Image* image = icon.Get()) image->sprite = std::move(sprite);
}

void ShopCard::SetState(ItemShopState newState) {
    // Kept before drawing. The border is left alone for a chosen card, whose glow object is
    // switched on instead, and the button's target graphic moves to that glow.
    state = newState;
    Vantix::Tools::UI::SimpleButton* card = cardButton.Get();
    switch (newState) {
        case ItemShopState::UnOwned:
            SetOn(glowBorderGO, false);
            if (card) card->targetGraphic = cardImg.Get();
            SetOn(tick, false);
            SetOn(buttonGO, true);
            if (Engine::Image* frame = border.Get()) frame->sprite = unOwnedBorder;
            switch (typePurchase) {
                case ItemShopTypePurchase::UnlockByLevel:
                    ShowLevelsLeft();
                    break;
                case ItemShopTypePurchase::WatchAds:
                    SetUnlockInteractable(true);
                    if (Engine::Image* b = buttonImage.Get()) b->sprite = buttonAds;
                    if (Engine::Label* t = buttonTitle.Get()) {
                        // The sprite tag in the text refers to this asset, so the coin and ad
                        // buttons each assign their own before the text.
                        t->spriteAsset = buttonAdsAsset;
                        t->SetText("<sprite=0> Free");
                    }
                    break;
                case ItemShopTypePurchase::UseCoin:
                    ShowCoinPrice(Vantix::DataManager::Get_Money());
                    break;
            }
            break;
        case ItemShopState::Owned:
            SetOn(glowBorderGO, false);
            if (card) card->targetGraphic = cardImg.Get();
            SetOn(tick, false);
            SetOn(buttonGO, false);
            if (Engine::Image* frame = border.Get()) frame->sprite = ownedBorder;
            break;
        case ItemShopState::Choosed:
            SetOn(glowBorderGO, true);
            if (card) card->targetGraphic = glowBorderImg.Get();
            SetOn(tick, true);
            SetOn(buttonGO, false);
            break;
    }
}

// A required level of 10 with 7 passed gives 3, the plural form; 9 passed gives the singular, and
// 10 gives "Unlockable". A negative count gives no text.
std::string ShopCard::LevelsLeftText(int n) {
    if (n > 1) return "Complete " + std::to_string(n) + "\nmore levels";
    if (n == 1) return "Complete " + std::to_string(1) + "\nmore level";
    if (n == 0) return "Unlockable";
    return "";
}

void ShopCard::SetText(int levelsLeft) {
    if (Engine::Label* t = buttonTitle.Get()) t->SetText(LevelsLeftText(levelsLeft));
}

void ShopCard::SetUnlockInteractable(bool on) {
    if (Vantix::Tools::UI::SimpleButton* b = btnButton.Get()) b->Interactable(on);
}

// For this purchase type, price holds a level, not coins. The button stays disabled at any count,
// as pressing it has no purchase to make.
void ShopCard::ShowLevelsLeft() {
    SetUnlockInteractable(false);
    if (Engine::Image* b = buttonImage.Get()) b->sprite = buttonCoinGrey;
    SetText(price - DataManager::Get_PassLevel());
}

void ShopCard::ShowCoinPrice(int balance) {
    // An exact match is enough: at a price of 500, a balance of 500 enables the button and 499
    // greys it. CanPurchase compares the same way, so the tab dot agrees with the button.
    const bool affordable = balance >= price;
    SetUnlockInteractable(affordable);
    if (Engine::Image* b = buttonImage.Get()) b->sprite = affordable ? buttonCoin : buttonCoinGrey;
    if (Engine::Label* t = buttonTitle.Get()) {
        t->spriteAsset = buttonCoinAsset;
        t->SetText("<sprite=0> " + StringUtility::GroupedNumber(price));
    }
}

void ShopCard::CheckCanUnlockByLevel() {
    // Other states and types are left untouched, so the shop can call this on its whole list.
    if (state == ItemShopState::UnOwned && typePurchase == ItemShopTypePurchase::UnlockByLevel)
        ShowLevelsLeft();
}

void ShopCard::CheckStateCanBuy(int balance) {
    if (state == ItemShopState::UnOwned && typePurchase == ItemShopTypePurchase::UseCoin)
        ShowCoinPrice(balance);
}

void ShopCard::UpdateState() {
    // An unowned card must not become owned here, and an owned one needs no write to the store.
    if (state != ItemShopState::Choosed) return;
    SetState(ItemShopState::Owned);
    StoreState(ItemShopState::Owned);
}

void ShopCard::UpdateStateAndRefresh(int balance) {
    if (state == ItemShopState::UnOwned)
        CheckStateCanBuy(balance);
    else
        UpdateState();
}

// Ad and level items don't count, so they never light the tab dot.
bool ShopCard::CanPurchase(int balance) const {
    return state == ItemShopState::UnOwned && typePurchase == ItemShopTypePurchase::UseCoin &&
           balance >= price;
}

void ShopCard::StoreState(ItemShopState stored) const {
    if (kind_.pen)
        DataManager::Set_PenCard(index, stored);
    else
        DataManager::Set_BGCard(index, stored);
}

// Doesn't touch the previously chosen card, so each caller must post this one afterwards. The
// index has to be stored by then, because the shop reads it back for the preview. A fresh unlock
// reports two events, select and get; picking an owned item reports the first alone.
void ShopCard::Choose(bool unlocked) {
    ThePostman::Execute("Spawn Particle", thisRect.Get());
    SetState(ItemShopState::Choosed);
    if (kind_.pen)
        DataManager::Set_PenIndex(index);
    else
        DataManager::Set_BGIndex(index);
    const std::vector<Tavoro::MParameter> params{{"skin", index}, {"type", kind_.type}};
    Tavoro::TrackingManager::AnalyticsEventWithParameter(Manager::TrackingController::SELECT_SKIN, params);
    if (unlocked)
        Tavoro::TrackingManager::AnalyticsEventWithParameter(Manager::TrackingController::GET_SKIN, params);
    StoreState(ItemShopState::Choosed);
}

void ShopCard::SelectButton() {
    // The chosen card also ends here, so tapping it brings its preview back without storing or
    // reporting the choice again.
    if (state != ItemShopState::Owned) {
        ThePostman::Execute(kind_.preview, index);
        return;
    }
    Choose(false);
    SendCard(kind_.update);
}

void ShopCard::UnlockButton() {
    // Choose moves the card out of this state, so a second press can't charge for it again.
    if (state != ItemShopState::UnOwned) return;
    switch (typePurchase) {
        case ItemShopTypePurchase::WatchAds:
            Box::RewardedAds::Show(kind_.placement, this,
                                   [this](bool completed) { DoUnlockByAds(completed); });
            break;
        case ItemShopTypePurchase::UseCoin:
            // Asks for the balance at the moment of the press, since the button's look may date
            // from an earlier one.
            if (!Vantix::DataManager::Enough_Money(price)) return;
            Choose(true);
            Vantix::DataManager::Spend_Money(price);
            // Sent after the coins are spent, because the handler reads the balance again for the
            // counter, prices and dots.
            SendCard(kind_.updateRefresh);
            break;
        case ItemShopTypePurchase::UnlockByLevel:
            break;
    }
}

// An unfinished ad leaves the card unowned. A finished one sends the plain update, as no coins
// changed.
void ShopCard::DoUnlockByAds(bool completed) {
    if (!completed) return;
    Choose(true);
    SendCard(kind_.update);
}

}  // namespace Ostrel::UI
