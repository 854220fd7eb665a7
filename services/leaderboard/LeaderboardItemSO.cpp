/*
 * Reads the reward table of the leaderboard from JSON and finds the config that belongs to a
 * place. The table is loaded as an asset, from_json fills it row by row, and GetItemConfig then
 * searches it.
 */
#include "services/leaderboard/LeaderboardItemSO.h"

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

int LeaderboardItemConfig::GetGiftAmount() const {
    int total = 0;
    for (const LeaderboardGift& g : giftList) total += g.amount;
    return total;
}

std::shared_ptr<const LeaderboardItemSO> LeaderboardItemSO::Load() {
    return Engine::Resources::LoadAsset<LeaderboardItemSO>(PATH);
}

const LeaderboardItemConfig* LeaderboardItemSO::GetItemConfig(int rank) const {
    for (const LeaderboardItemConfig& c : itemConfigList)
        if (c.rank == rank) return &c;
    // With configs for ranks 0, 1 and 2, rank 7 gets the config of rank 2. The pointer aims into
    // the list, so it must not outlive the table.
    return itemConfigList.empty() ? nullptr : &itemConfigList.back();
}

void from_json(const nlohmann::json& j, LeaderboardItemSO& so) {
    so.itemConfigList.clear();
    for (const auto& row : j.at("itemConfigList")) {
        LeaderboardItemConfig config;
        config.rank = row.at("rank").get<int>();
        // An empty or absent path leaves the sprite null, whereas a row without "rank" throws.
        if (auto bg = row.value("bg", std::string()); !bg.empty()) config.bg = Engine::Sprite::Load(bg);
        if (auto gift = row.value("gift", std::string()); !gift.empty())
            config.gift = Engine::Sprite::Load(gift);
        for (const auto& g : row.value("giftList", nlohmann::json::array()))
            config.giftList.push_back({g.at("itemId").get<int>(), g.at("amount").get<int>()});
        so.itemConfigList.push_back(std::move(config));
    }
}
