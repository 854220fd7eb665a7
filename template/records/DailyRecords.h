#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "template/records/JsonRecord.h"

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

// The settings popup's three off switches, stored under "SETTING_DATA". Nothing else reads them:
// they are neither the game's sound setting nor the template audio's switches.
struct SettingData {
    bool IsSoundOff = false;
    bool IsMusicOff = false;
    bool IsVibrateOff = false;

    static SettingData CreateSettingData() { return {}; }

    static constexpr auto Fields() {
        using JsonRecord::Field;
        return std::tuple{Field("IsSoundOff", &SettingData::IsSoundOff),
                          Field("IsMusicOff", &SettingData::IsMusicOff),
                          Field("IsVibrateOff", &SettingData::IsVibrateOff)};
    }
};

}  // namespace Pindle
