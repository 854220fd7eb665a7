/*
 * Tracks the daily claim and the ad claim as two day keys plus one shared claim count. Whether
 * something is claimed is never stored as a flag: it follows from comparing a day key with
 * today's, so a new day reopens both claims without a reset. Changes go through
 * GetDailyRewardData, which loads the record if none is held, and are then saved.
 */
#include "template/records/stored/DailyRewardDataMgr.h"

#include "engine/base/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/utils/PindleUtils.h"
#include "template/records/stored/Counts.h"
#include "template/records/stored/RecordHolder.h"

namespace Pindle {

using RecordHolder::Hold;
using RecordHolder::LoadOrNew;
using RecordHolder::ReadOrNew;

void DailyRewardDataMgr::OnInit() {
    if (Engine::PlayerPrefs::HasKey(PrefKey))
        LoadDailyRewardData();
    else
        Hold(dailyRewardData, DailyRewardData::CreateDailyRewardData());
}

DailyRewardData& DailyRewardDataMgr::GetDailyRewardData() {
    if (!dailyRewardData) LoadDailyRewardData();
    return *dailyRewardData;
}

void DailyRewardDataMgr::LoadDailyRewardData() {
    Hold(dailyRewardData, LoadOrNew(PrefKey, &DailyRewardData::CreateDailyRewardData));
}

void DailyRewardDataMgr::SaveDailyRewardData() {
    JsonRecord::Save(PrefKey, GetDailyRewardData());
}

void DailyRewardDataMgr::Parse(const std::string& data) {
    Hold(dailyRewardData, ReadOrNew(PrefKey, data, &DailyRewardData::CreateDailyRewardData));
}

// Does not test whether today is already claimed; callers ask ReadyToClaim or IsClaimed for that.
void DailyRewardDataMgr::Claim() {
    DailyRewardData& data = GetDailyRewardData();
    // Worked out before the day is written, so a refused count leaves the day unclaimed too.
    std::optional<int> next = Counts::Add(data.ClaimCount, 1);
    if (!next) {
        Engine::Debug::LogError("DailyRewardDataMgr: the claim count is at its limit; not claimed");
        return;
    }
    data.CurrentClaimDay = PindleUtils::NowShortDateString();
    data.ClaimCount = *next;
    SaveDailyRewardData();
}

// An ad claim also counts as the daily claim if that has not been made today. Claim followed by
// ClaimAds on one day adds 1 in total, and so does ClaimAds alone.
void DailyRewardDataMgr::ClaimAds() {
    DailyRewardData& data = GetDailyRewardData();
    // Read once, so the comparison and both stored days agree even if midnight passes during the
    // call.
    const std::string today = PindleUtils::NowShortDateString();
    if (data.CurrentClaimDay != today) {
        if (std::optional<int> next = Counts::Add(data.ClaimCount, 1)) {
            data.CurrentClaimDay = today;
            data.ClaimCount = *next;
        } else {
            Engine::Debug::LogError("DailyRewardDataMgr: the claim count is at its limit; not counted");
        }
    }
    // Set even when the count is at its limit; in that case CurrentClaimDay keeps its old value.
    data.AdsClaimDay = today;
    SaveDailyRewardData();
}

void DailyRewardDataMgr::ResetData() {
    Hold(dailyRewardData, DailyRewardData::CreateDailyRewardData());
    SaveDailyRewardData();
}

bool DailyRewardDataMgr::IsClaimed() {
    return GetDailyRewardData().CurrentClaimDay == PindleUtils::NowShortDateString();
}

bool DailyRewardDataMgr::IsClaimedAds() {
    return GetDailyRewardData().AdsClaimDay == PindleUtils::NowShortDateString();
}

// The exact opposite of IsClaimed, so an ad claim that set CurrentClaimDay makes this false as
// well.
bool DailyRewardDataMgr::ReadyToClaim() {
    return GetDailyRewardData().CurrentClaimDay != PindleUtils::NowShortDateString();
}

}  // namespace Pindle
