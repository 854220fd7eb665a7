#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "template/records/stored/JsonRecord.h"

namespace Pindle {

// The monthly challenge: a counter and five gift flags, stored under "DAILY_CHALLENGE_DATA".
struct DailyChallengeData {
    static constexpr int GIFT_COUNT = 5;

    std::string CurrentMonth;  // local "yyyy-MM"
    int Count = 0;
    std::vector<bool> GiftStateList;

    // This month, nothing counted, no gift open: also what a stored record lacking those keys
    // reads as.
    DailyChallengeData();
    static DailyChallengeData CreateDailyChallengeData() { return {}; }

    static constexpr auto Fields() {
        using JsonRecord::Field;
        return std::tuple{Field("CurrentMonth", &DailyChallengeData::CurrentMonth),
                          Field("Count", &DailyChallengeData::Count),
                          Field("GiftStateList", &DailyChallengeData::GiftStateList)};
    }
};

}  // namespace Pindle
