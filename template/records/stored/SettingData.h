#pragma once

#include <tuple>

#include "template/records/stored/JsonRecord.h"

namespace Pindle {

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
