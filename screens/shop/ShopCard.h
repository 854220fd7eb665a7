#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "gameplay/data/OEnum.h"

namespace Engine {
class GameObject;
class Image;
class Label;
class RectTransform;
class Sprite;
class SpriteAsset;
class Transform;
}  // namespace Engine

namespace Vantix::Tools::UI {
class SimpleButton;
}

namespace Ostrel::UI {

// One item of the shop in one of three states: chosen (glow and tick), owned (its frame), or not
// owned with an unlock button for coins, a rewarded ad or, greyed, the levels still to pass.
// The pen card and the background card differ only in the messages they send, the stored keys
// they write and their ad placement.
class ShopCard : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> thisTransform;
    Engine::Ref<Engine::RectTransform> thisRect;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Image> border;
    std::shared_ptr<Engine::Sprite> ownedBorder;
    std::shared_ptr<Engine::Sprite> unOwnedBorder;
    Engine::Ref<Engine::Image> buttonImage;
    std::shared_ptr<Engine::Sprite> buttonAds;
    std::shared_ptr<Engine::Sprite> buttonCoin;
    std::shared_ptr<Engine::Sprite> buttonCoinGrey;
    Engine::Ref<Engine::Label> buttonTitle;
    std::shared_ptr<const Engine::SpriteAsset> buttonAdsAsset;
    std::shared_ptr<const Engine::SpriteAsset> buttonCoinAsset;
    Engine::Ref<Engine::GameObject> buttonGO;
    Engine::Ref<Vantix::Tools::UI::SimpleButton> cardButton;
    Engine::Ref<Vantix::Tools::UI::SimpleButton> btnButton;
    Engine::Ref<Engine::GameObject> tick;
    Engine::Ref<Engine::GameObject> glowBorderGO;
    Engine::Ref<Engine::Image> glowBorderImg;
    Engine::Ref<Engine::Image> cardImg;
    OEnum::ItemShopState state = OEnum::ItemShopState::UnOwned;
    OEnum::ItemShopTypePurchase typePurchase = OEnum::ItemShopTypePurchase::UseCoin;
    int price = 0;
    int index = 0;

    // Shows `newState` and keeps it in `state` (the stored state is the caller's).
    void SetState(OEnum::ItemShopState newState);
    // The unlock button's text for the levels still to pass.
    void SetText(int levelsLeft);
    static std::string LevelsLeftText(int levelsLeft);
    void CheckCanUnlockByLevel();
    void CheckStateCanBuy(int balance);
    // A chosen card becomes owned, here and in the store (another item was chosen).
    void UpdateState();
    void UpdateStateAndRefresh(int balance);
    bool CanPurchase(int balance) const;

    // The card's own button: chooses an owned item, previews any other.
    void SelectButton();
    // The unlock button: a coin purchase or a rewarded ad.
    void UnlockButton();
    void DoUnlockByAds(bool completed);

protected:
    struct Kind {
        const char* preview;        // "Preview Pen"
        const char* update;         // "Update Pen Shop"
        const char* updateRefresh;  // "Update And Refresh Pen Shop"
        const char* placement;      // "UnlockAdsPen"
        const char* type;           // analytics "type"
        bool pen;
    };
    explicit ShopCard(Kind kind) : kind_(kind) {}
    void SetupItem(OEnum::ItemShopTypePurchase purchase, int value, std::shared_ptr<Engine::Sprite> sprite,
                   int itemIndex);
    // Sends the derived card itself as the message's argument.
    virtual void SendCard(const char* id) = 0;

private:
    void ShowCoinPrice(int balance);
    void ShowLevelsLeft();
    void SetUnlockInteractable(bool on);
    void StoreState(OEnum::ItemShopState stored) const;
    // Chosen now: the burst, the display, the stored choice and card state, the analytics.
    void Choose(bool unlocked);
    Kind kind_;
};

}  // namespace Ostrel::UI
