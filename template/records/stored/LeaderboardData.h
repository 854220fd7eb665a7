#pragma once

#include <cstdint>
#include <tuple>

#include "template/records/stored/JsonRecord.h"

// The leaderboard's stored state under "LEADERBOARD_DATA": whether the starting 0 has reached
// both boards, the player's own scores as last read, and when last week's rank was last checked
// (UTC ticks).
struct LeaderboardData {
    bool hasInitScore = false;
    int weeklyScore = 0;
    int globalScore = 0;
    std::int64_t lastTimeGetLastRank = 0;

    void Reset() { weeklyScore = 0; }

    static constexpr auto Fields() {
        using JsonRecord::Field;
        return std::tuple{Field("hasInitScore", &LeaderboardData::hasInitScore),
                          Field("weeklyScore", &LeaderboardData::weeklyScore),
                          Field("globalScore", &LeaderboardData::globalScore),
                          Field("lastTimeGetLastRank", &LeaderboardData::lastTimeGetLastRank)};
    }
};
