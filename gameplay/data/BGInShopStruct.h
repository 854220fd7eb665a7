#pragma once

#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "gameplay/data/OEnum.h"

namespace Engine {
class Sprite;
}

namespace Ostrel::OStruct {

// One background of the catalogue. The two effects are object templates by resource path
// (empty: none); the controller instantiates them while the background is chosen.
struct BGInShopStruct {
    OEnum::ItemShopState defaultState = OEnum::ItemShopState::UnOwned;
    OEnum::ItemShopTypePurchase typePurchase = OEnum::ItemShopTypePurchase::UseCoin;
    std::shared_ptr<Engine::Sprite> sprite;
    OEnum::BGType bgTypeEffect = OEnum::BGType::Nothing;
    std::string bgEffect;        // the effect behind the level
    std::string specialEndgame;  // the win effect (a SpecialEndgame template)
    Engine::Color color;         // the level's outline on this background
    int value = 0;
};

}  // namespace Ostrel::OStruct
