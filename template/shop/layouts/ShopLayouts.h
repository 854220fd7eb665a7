#pragma once

namespace Engine {
class GameObject;
}

// The template shop scene as authored: the free-box card and the gold and ticket cards, each
// with its item id, the coin and item-icon templates, and the top bar.
namespace ShopLayouts {

inline constexpr const char* ITEM_IMAGES = "data/ShopItemImages";
inline constexpr const char* COIN = "Prefabs/Shop/Coin";
inline constexpr const char* ITEM_ICON = "Prefabs/Shop/ItemIcon";

void Register();
Engine::GameObject* BuildShop();

}  // namespace ShopLayouts
