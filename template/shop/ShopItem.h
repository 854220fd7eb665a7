/*
 * Declares a shop card whose loading, buying and success steps are virtual, so a derived card can
 * replace one step and keep the others.
 */
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine
namespace Vantix::Tools::UI {
class SimpleButton;
}
class ItemImageSO;
class ShopScene;
struct ItemConfigData;

// A card of the template shop: the item's picture, count and gold price.
class ShopItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Label> numText;
    Engine::Ref<Engine::Label> costText;
    Engine::Ref<Engine::Label> goldText;
    Engine::Ref<Vantix::Tools::UI::SimpleButton> goldButton;
    std::shared_ptr<const ItemImageSO> itemImageSO;
    // Read in Awake to list the card, and again after a sale; while it is empty a sale still goes
    // through, but without any effect on screen.
    Engine::Ref<ShopScene> shop;
    int itemId = 0;
    // Points into the shop configuration and is not owned here. It is null until LoadData finds a
    // record for itemId.
    const ItemConfigData* itemConfigData = nullptr;

    void Awake() override;
    void Start() override;

    virtual void LoadData();
    virtual void BuyByGold();
    virtual void OnBuySuccess(bool success);
};
