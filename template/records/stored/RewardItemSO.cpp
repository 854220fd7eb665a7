/*
 * Builds the reward rows from JSON, sprites included, and finds a row or its picture by item id.
 */
#include "template/records/stored/RewardItemSO.h"

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

std::shared_ptr<const RewardItemSO> RewardItemSO::Load() {
    return Engine::Resources::LoadAsset<RewardItemSO>(PATH);
}

const RewardItemSO::RewardItemConfig* RewardItemSO::GetItemConfig(int itemId) const {
    for (const RewardItemConfig& row : rewardItemConfigList)
        if (row.itemId == itemId) return &row;
    // An unknown id falls back to the first row, so callers get null just for an empty table.
    return rewardItemConfigList.empty() ? nullptr : &rewardItemConfigList.front();
}

std::shared_ptr<Engine::Sprite> RewardItemSO::GetItemSprite(int itemId, int) const {
    const RewardItemConfig* row = GetItemConfig(itemId);
    return row ? row->image : nullptr;
}

void from_json(const nlohmann::json& j, RewardItemSO& so) {
    // Cleared first, so reading into a filled object replaces its rows instead of appending.
    so.rewardItemConfigList.clear();
    for (const auto& row : j.value("rewardItemConfigList", nlohmann::json::array())) {
        RewardItemSO::RewardItemConfig config;
        // A missing key gives the default passed to value(), while a key of the wrong type throws.
        config.itemId = row.value("itemId", 0);
        config.name = row.value("name", std::string());
        config.type = static_cast<ItemType>(row.value("type", 0));
        std::string image = row.value("image", std::string());
        if (!image.empty()) config.image = Engine::Sprite::Load(image);
        so.rewardItemConfigList.push_back(std::move(config));
    }
}
