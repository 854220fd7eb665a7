#pragma once

#include <optional>
#include <string>

#include "framework/singletons/Singleton.h"
#include "template/records/stored/SettingData.h"

namespace Pindle {

// Loads the settings record at creation and stores it under PrefKey after every change.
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
