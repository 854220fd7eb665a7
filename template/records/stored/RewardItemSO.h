#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {
class Sprite;
}

enum class ItemType { GOLD = 0, TICKET = 1, SKILL = 2, BOOSTER = 3 };

// The reward rows' item pictures by item id (data asset "data/RewardItemSO": rows of "itemId",
// "name", "type" and an "image" sprite path).
class RewardItemSO {
public:
    static constexpr const char* PATH = "data/RewardItemSO";

    struct RewardItemConfig {
        int itemId = 0;
        std::string name;
        ItemType type = ItemType::GOLD;
        std::shared_ptr<Engine::Sprite> image;
    };
    std::vector<RewardItemConfig> rewardItemConfigList;

    // The shipped table; null (and one log line) when it cannot be read.
    static std::shared_ptr<const RewardItemSO> Load();

    // The first row with the id; the first row when none has it; null for an empty table.
    const RewardItemConfig* GetItemConfig(int itemId) const;
    // The sub-type does not choose a picture.
    std::shared_ptr<Engine::Sprite> GetItemSprite(int itemId, int subType) const;
};

void from_json(const nlohmann::json& j, RewardItemSO& so);
