#pragma once

#include <optional>
#include <string>

#include "framework/singletons/Singleton.h"
#include "template/records/DailyRecords.h"

namespace Pindle {

// Each manager loads its record at creation (a new one, unsaved until its first change, when
// nothing readable is stored) and stores it as JSON text under PrefKey after every change.
class DailyChallengeDataMgr : public Singleton<DailyChallengeDataMgr> {
public:
    std::optional<DailyChallengeData> dailyChallengeData;
    std::string PrefKey = "DAILY_CHALLENGE_DATA";

    void OnInit() override;
    DailyChallengeData& GetDailyChallengeData();
    void LoadDailyChallengeData();
    void SaveDailyChallengeData();
    void Parse(const std::string& data);

    int GetCount();
    void FinishChallenge();
    void ResetChallenge(const std::string& month);
    // An index without a gift flag is logged and changes nothing.
    void OpenGift(int id);
};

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

class SettingDataMgr : public Singleton<SettingDataMgr> {
public:
    std::optional<SettingData> settingData;
    std::string PrefKey = "SETTING_DATA";

    void OnInit() override;
    SettingData& GetSettingData();
    void LoadSettingData();
    void SaveSettingData();
    void Parse(const std::string& data);

    void ChangeSoundValue(bool off);
    void ChangeMusicValue(bool off);
    void ChangeVibrateValue(bool off);
};

}  // namespace Pindle
