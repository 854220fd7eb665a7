/*
 * Keeps the settings record in memory and saves it after each switch change. The change methods
 * reach it through GetSettingData, which loads it on demand.
 */
#include "template/records/stored/SettingDataMgr.h"

#include "engine/prefs/PlayerPrefs.h"
#include "template/records/stored/RecordHolder.h"

namespace Pindle {

using RecordHolder::Hold;
using RecordHolder::LoadOrNew;
using RecordHolder::ReadOrNew;

void SettingDataMgr::OnInit() {
    if (Engine::PlayerPrefs::HasKey(PrefKey))
        LoadSettingData();
    else
        Hold(settingData, SettingData::CreateSettingData());
}

SettingData& SettingDataMgr::GetSettingData() {
    // Covers a call made before OnInit; loading fills the optional even when nothing is stored, so
    // the dereference below has a value.
    if (!settingData) LoadSettingData();
    return *settingData;
}

void SettingDataMgr::LoadSettingData() {
    Hold(settingData, LoadOrNew(PrefKey, &SettingData::CreateSettingData));
}

void SettingDataMgr::SaveSettingData() {
    JsonRecord::Save(PrefKey, GetSettingData());
}

// Replaces the record in memory from the given text without saving it.
void SettingDataMgr::Parse(const std::string& data) {
    Hold(settingData, ReadOrNew(PrefKey, data, &SettingData::CreateSettingData));
}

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
