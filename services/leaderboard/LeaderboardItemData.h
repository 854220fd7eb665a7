#pragma once

#include <string>

// One row of a board as the leaderboard screen shows it.
struct LeaderboardItemData {
    std::string playerId;
    std::string playerName;
    int rank = 0;  // 0 for the first place
    double score = 0;
    std::string tier;
    std::string country;
    int avatarId = 0;
    int frameId = 0;
};
