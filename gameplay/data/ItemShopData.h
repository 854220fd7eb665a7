#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "gameplay/data/BGInShopStruct.h"
#include "gameplay/data/PenInShopStruct.h"

namespace Ostrel::Data {

// The catalogue of pens and backgrounds. A 0-based list position identifies an item everywhere:
// in the stored choices and card states and in the reach-level tables.
// Loaded with Engine::Resources::LoadAsset<ItemShopData>("data/ItemShopData").
class ItemShopData {
public:
    std::vector<OStruct::PenInShopStruct> pensInShop;
    std::vector<OStruct::BGInShopStruct> bgsInShop;

    static constexpr const char* kPath = "data/ItemShopData";
};

void from_json(const nlohmann::json& j, ItemShopData& data);

}  // namespace Ostrel::Data
