#pragma once

#include <memory>

#include "engine/base/Color.h"
#include "gameplay/data/OEnum.h"

namespace Engine {
class Material;
class Sprite;
}  // namespace Engine

namespace Ostrel::OStruct {

// One pen of the catalogue.
struct PenInShopStruct {
    OEnum::ItemShopState defaultState = OEnum::ItemShopState::UnOwned;
    OEnum::ItemShopTypePurchase typePurchase = OEnum::ItemShopTypePurchase::UseCoin;
    std::shared_ptr<Engine::Sprite> sprite;      // the pencil at the stroke tip, shop icon and preview
    std::shared_ptr<Engine::Material> material;  // the drawn lines
    std::shared_ptr<Engine::Sprite> line;        // the shop preview's trail
    Engine::Color color;                         // the shop preview trail's colour
    Engine::Color dotColor;                      // the tip sparkle; the challenge dots
    float lineScale = 1;
    // UseCoin: the price in coins; UnlockByLevel: the won-level count that unlocks it.
    int value = 0;
};

}  // namespace Ostrel::OStruct
