#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {
class Sprite;
}

struct LeaderboardGift {
    int itemId = 0;
    int amount = 0;
};

// The reward of one of last week's places.
struct LeaderboardItemConfig {
    int rank = 0;  // 0 for the first place
    std::shared_ptr<Engine::Sprite> bg;
    std::shared_ptr<Engine::Sprite> gift;
    std::vector<LeaderboardGift> giftList;

    int GetGiftAmount() const;
};

// The reward table of the leaderboard (a data asset).
class LeaderboardItemSO {
public:
    static constexpr const char* PATH = "data/Leaderboards/LeaderboardItemSO";
    std::vector<LeaderboardItemConfig> itemConfigList;

    // The shipped table; null (and one log line) when it cannot be read.
    static std::shared_ptr<const LeaderboardItemSO> Load();
    // The first config of that rank; the last one when none has it; null when there are none.
    const LeaderboardItemConfig* GetItemConfig(int rank) const;
};

void from_json(const nlohmann::json& j, LeaderboardItemSO& so);
