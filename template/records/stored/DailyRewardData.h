#pragma once

#include <string>
#include <tuple>

#include "template/records/stored/JsonRecord.h"

namespace Pindle {

// The daily reward's claim days (day keys of PindleUtils::NowShortDateString) and claim count,
// stored under "DAILY_REWARD_DATA".
struct DailyRewardData {
    std::string AdsClaimDay;
    std::string CurrentClaimDay;
    int ClaimCount = 0;

    static DailyRewardData CreateDailyRewardData() { return {}; }

    static constexpr auto Fields() {
        using JsonRecord::Field;
        return std::tuple{Field("AdsClaimDay", &DailyRewardData::AdsClaimDay),
                          Field("CurrentClaimDay", &DailyRewardData::CurrentClaimDay),
                          Field("ClaimCount", &DailyRewardData::ClaimCount)};
    }
};

}  // namespace Pindle
