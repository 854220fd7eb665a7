#pragma once

#include <optional>
#include <string>

#include "framework/singletons/Singleton.h"
#include "template/records/stored/DailyRewardData.h"

namespace Pindle {

// Loads the daily reward record at creation and stores it under PrefKey after every change.
class DailyRewardDataMgr : public Singleton<DailyRewardDataMgr> {
public:
    std::string PrefKey = "DAILY_REWARD_DATA";
    std::optional<DailyRewardData> dailyRewardData;

    void OnInit() override;
    DailyRewardData& GetDailyRewardData();
    void LoadDailyRewardData();
    void SaveDailyRewardData();
    void Parse(const std::string& data);

    void Claim();
    void ClaimAds();
    void ResetData();
    bool IsClaimed();
    bool IsClaimedAds();
    bool ReadyToClaim();
};

}  // namespace Pindle
