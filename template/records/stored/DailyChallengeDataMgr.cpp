/*
 * Keeps one challenge record in memory and writes it back when a challenge is finished, a gift is
 * opened or the challenge is reset. OnInit fills the optional that holds it, and
 * GetDailyChallengeData loads it on demand if that has not happened. The other methods read the
 * record through that accessor, so they do not depend on OnInit having run.
 */
#include "template/records/stored/DailyChallengeDataMgr.h"

#include "engine/base/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "template/records/stored/Counts.h"
#include "template/records/stored/RecordHolder.h"

namespace Pindle {

using RecordHolder::Hold;
using RecordHolder::LoadOrNew;
using RecordHolder::ReadOrNew;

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
    Hold(dailyChallengeData, LoadOrNew(PrefKey, &DailyChallengeData::CreateDailyChallengeData));
}

void DailyChallengeDataMgr::SaveDailyChallengeData() {
    JsonRecord::Save(PrefKey, GetDailyChallengeData());
}

// Replaces the held record from the given text and does not call SaveDailyChallengeData, so
// keeping the result is up to the caller.
void DailyChallengeDataMgr::Parse(const std::string& data) {
    Hold(dailyChallengeData, ReadOrNew(PrefKey, data, &DailyChallengeData::CreateDailyChallengeData));
}

int DailyChallengeDataMgr::GetCount() {
    return GetDailyChallengeData().Count;
}

void DailyChallengeDataMgr::FinishChallenge() {
    DailyChallengeData& data = GetDailyChallengeData();
    // The sum is checked before anything is written, so at the 32-bit limit the record stays as it
    // was and is not saved.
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
    // The new record starts with the clock's month; the caller's month replaces it before the
    // record is held and saved.
    fresh.CurrentMonth = month;
    Hold(dailyChallengeData, std::move(fresh));
    SaveDailyChallengeData();
}

void DailyChallengeDataMgr::OpenGift(int id) {
    DailyChallengeData& data = GetDailyChallengeData();
    // The bound is the list's actual size, not GIFT_COUNT, because a stored list replaces the
    // default one and may differ in length. With five flags, ids 0 to 4 pass.
    if (id < 0 || static_cast<size_t>(id) >= data.GiftStateList.size()) {
        Engine::Debug::LogError(
            Engine::Format("DailyChallengeDataMgr: OpenGift({0}) names no gift (0 to {1}); ignored", id,
                           static_cast<int>(data.GiftStateList.size()) - 1));
        return;
    }
    data.GiftStateList[static_cast<size_t>(id)] = true;
    SaveDailyChallengeData();
}

}  // namespace Pindle
