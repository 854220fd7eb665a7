#pragma once

class LeaderboardConst {
public:
    // Last week's places that earn a reward: 0, 1 and 2.
    static constexpr int TOP3 = 3;
};
