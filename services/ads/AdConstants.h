/*
 * Compile-time constants: the ad settings' asset name and paths, and the interval AdManager's
 * shared state starts from.
 */
#pragma once

namespace Tavoro {

struct AdConstants {
    static constexpr const char* AD_SETTING_NAME = "AdSetting";
    static constexpr const char* AD_RESOURCES_PATH = "Assets/Resources";
    static constexpr const char* AD_SETTINGS_ASSET_PATH = "Assets/Resources/AdSetting.asset";
    static constexpr int DEFAULT_INTERSTITIAL_INTERVAL = 30;
};

}  // namespace Tavoro
