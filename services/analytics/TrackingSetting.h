#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Tavoro {

// Which analytics back ends may receive events: the "TrackingSetting" data asset, copied into the
// facade's switches by TrackingObjScript. A flag the asset does not name is off.
struct TrackingSetting {
    static constexpr const char* TRACKING_SETTING_NAME = "TrackingSetting";
    static constexpr const char* TRACKING_RESOURCES_PATH = "Assets/Resources";
    static constexpr const char* TRACKING_SETTINGS_ASSET_PATH = "Assets/Resources/TrackingSetting.asset";
    // Where the asset lives under the assets folder.
    static constexpr const char* ResourcePath = "data/TrackingSetting";

    bool EnableAppsFlyer = false;
    bool EnableEngineAnalytics = false;
    bool EnableFirebase = false;
};

void from_json(const nlohmann::json& j, TrackingSetting& setting);

}  // namespace Tavoro
