/*
 * Keeps three saved records, the daily challenge, the daily reward and the settings, each behind a
 * manager built on the same pattern. The getter loads the record on first use, and text that
 * cannot be parsed gives way to a new record. Methods that change a record alter the held copy and
 * then save it whole. A new record made by OnInit stays in memory until the first save.
 */
#include "template/records/DailyRecordMgrs.h"

#include "engine/base/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/utils/PindleUtils.h"
#include "template/records/Counts.h"

namespace Pindle {

namespace {

// Replaces the held record in place, so references handed out stay valid.
template <typename T>
void Hold(std::optional<T>& held, T next) {
    if (held)
        *held = std::move(next);
    else
        held = std::move(next);
}

template <typename T>
T ReadOrNew(const std::string& key, const std::string& text, T (*create)()) {
    std::optional<T> read = JsonRecord::Parse<T>(key, text);
    // There is a record either way, which lets the getters dereference straight after loading.
    return read ? std::move(*read) : create();
}

std::string StoredText(const std::string& key) {
    return Engine::PlayerPrefs::GetString(key);
}

}  // namespace

void DailyChallengeDataMgr::OnInit() {
    if (Engine::PlayerPrefs::HasKey(PrefKey))
        LoadDailyChallengeData();
    else
        Hold(dailyChallengeData, DailyChallengeData::CreateDailyChallengeData());
}

DailyChallengeData& DailyChallengeDataMgr::GetDailyChallengeData() {
    if (!dailyChallengeData) LoadDailyChallengeData();
    return *dailyChallengeData;
}

void DailyChallengeDataMgr::LoadDailyChallengeData() {
    Parse(StoredText(PrefKey));
}

// Goes through the getter, so a save before any load reads the stored record first.
void DailyChallengeDataMgr::SaveDailyChallengeData() {
    JsonRecord::Save(PrefKey, GetDailyChallengeData());
}

void DailyChallengeDataMgr::Parse(const std::string& data) {
    Hold(dailyChallengeData, ReadOrNew(PrefKey, data, &DailyChallengeData::CreateDailyChallengeData));
}

int DailyChallengeDataMgr::GetCount() {
    return GetDailyChallengeData().Count;
}

void DailyChallengeDataMgr::FinishChallenge() {
    DailyChallengeData& data = GetDailyChallengeData();
    // Add gives nothing when the sum would not fit, and then neither the count nor the stored
    // record changes.
    std::optional<int> next = Counts::Add(data.Count, 1);
    if (!next) {
        Engine::Debug::LogError("DailyChallengeDataMgr: the challenge count is at its limit; not counted");
        return;
    }
    data.Count = *next;
    SaveDailyChallengeData();
}

void DailyChallengeDataMgr::ResetChallenge(const std::string& month) {
    DailyChallengeData fresh = DailyChallengeData::CreateDailyChallengeData();
    fresh.CurrentMonth = month;
    // References from GetDailyChallengeData now show the fresh values: everything as newly
    // created, with the month taken from the caller.
    Hold(dailyChallengeData, std::move(fresh));
    SaveDailyChallengeData();
}

void DailyChallengeDataMgr::OpenGift(int id) {
    DailyChallengeData& data = GetDailyChallengeData();
    // With three gifts, ids 0 to 2 pass and 3 is refused; an empty list refuses every id. Opening
    // a gift twice leaves it open.
    if (id < 0 || static_cast<size_t>(id) >= data.GiftStateList.size()) {
        Engine::Debug::LogError(
            Engine::Format("DailyChallengeDataMgr: OpenGift({0}) names no gift (0 to {1}); ignored", id,
                           static_cast<int>(data.GiftStateList.size()) - 1));
        return;
    }
    data.GiftStateList[static_cast<size_t>(id)] = true;
    SaveDailyChallengeData();
}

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
    Parse(StoredText(PrefKey));
}

void DailyRewardDataMgr::SaveDailyRewardData() {
    JsonRecord::Save(PrefKey, GetDailyRewardData());
}

void DailyRewardDataMgr::Parse(const std::string& data) {
    Hold(dailyRewardData, ReadOrNew(PrefKey, data, &DailyRewardData::CreateDailyRewardData));
}

// Counts a claim on every call without looking at the day; ReadyToClaim is the test to make first.
// The count is checked before the day is written, so at the limit today stays unclaimed.
void DailyRewardDataMgr::Claim() {
    DailyRewardData& data = GetDailyRewardData();
    std::optional<int> next = Counts::Add(data.ClaimCount, 1);
    if (!next) {
        Engine::Debug::LogError("DailyRewardDataMgr: the claim count is at its limit; not claimed");
        return;
    }
    data.CurrentClaimDay = PindleUtils::NowShortDateString();
    data.ClaimCount = *next;
    SaveDailyRewardData();
}

void DailyRewardDataMgr::ClaimAds() {
    DailyRewardData& data = GetDailyRewardData();
    // Read once, so both day fields get the same date even if midnight passes during the call.
    const std::string today = PindleUtils::NowShortDateString();
    // An ads claim also makes the day's ordinary claim if that is still open. A count of 4 then
    // becomes 5 and both days are set; had today been claimed already, it stays 4 and only
    // AdsClaimDay changes. At the limit the ads day is still recorded, but the ordinary one is
    // not.
    if (data.CurrentClaimDay != today) {
        if (std::optional<int> next = Counts::Add(data.ClaimCount, 1)) {
            data.CurrentClaimDay = today;
            data.ClaimCount = *next;
        } else {
            Engine::Debug::LogError("DailyRewardDataMgr: the claim count is at its limit; not counted");
        }
    }
    data.AdsClaimDay = today;
    SaveDailyRewardData();
}

void DailyRewardDataMgr::ResetData() {
    Hold(dailyRewardData, DailyRewardData::CreateDailyRewardData());
    SaveDailyRewardData();
}

// Compares date strings for equality, so the answer turns false by itself when the date changes
// and nothing has to be reset at midnight.
bool DailyRewardDataMgr::IsClaimed() {
    return GetDailyRewardData().CurrentClaimDay == PindleUtils::NowShortDateString();
}

bool DailyRewardDataMgr::IsClaimedAds() {
    return GetDailyRewardData().AdsClaimDay == PindleUtils::NowShortDateString();
}

bool DailyRewardDataMgr::ReadyToClaim() {
    return GetDailyRewardData().CurrentClaimDay != PindleUtils::NowShortDateString();
}

void SettingDataMgr::OnInit() {
    if (Engine::PlayerPrefs::HasKey(PrefKey))
        LoadSettingData();
    else
        Hold(settingData, SettingData::CreateSettingData());
}

SettingData& SettingDataMgr::GetSettingData() {
    if (!settingData) LoadSettingData();
    return *settingData;
}

void SettingDataMgr::LoadSettingData() {
    Parse(StoredText(PrefKey));
}

void SettingDataMgr::SaveSettingData() {
    JsonRecord::Save(PrefKey, GetSettingData());
}

void SettingDataMgr::Parse(const std::string& data) {
    Hold(settingData, ReadOrNew(PrefKey, data, &SettingData::CreateSettingData));
}

// The argument is the off state, so true silences the sound. This and the two setters below save
// at once.
void SettingDataMgr::ChangeSoundValue(bool off) {
    GetSettingData().IsSoundOff = off;
    SaveSettingData();
}

void SettingDataMgr::ChangeMusicValue(bool off) {
    GetSettingData().IsMusicOff = off;
    SaveSettingData();
}

void SettingDataMgr::ChangeVibrateValue(bool off) {
    GetSettingData().IsVibrateOff = off;
    SaveSettingData();
}

}  // namespace Pindle
