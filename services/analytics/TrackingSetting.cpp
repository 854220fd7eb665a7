/*
 * Fills a TrackingSetting from parsed JSON so that an absent or wrongly typed flag ends up off and
 * does not raise an exception.
 */
#include "services/analytics/TrackingSetting.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace Tavoro {
namespace {

bool Flag(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end()) return false;
    // get<bool> throws on any other JSON type, so the text "true" or the number 1 is logged and
    // read as off.
    if (!it->is_boolean()) {
        Engine::Debug::LogError(
            Engine::Format("TrackingSetting: '{0}' is not a truth value; it stays off", key));
        return false;
    }
    return it->get<bool>();
}

}  // namespace

// The JSON library finds this function through the namespace of TrackingSetting, so it has to stay
// in Tavoro.
void from_json(const nlohmann::json& j, TrackingSetting& setting) {
    // Clears flags left from an earlier use of the object, which would otherwise survive the early
    // return below.
    setting = TrackingSetting{};
    if (!j.is_object()) {
        Engine::Debug::LogError("TrackingSetting: the asset is not a JSON object; every back end stays off");
        return;
    }
    setting.EnableAppsFlyer = Flag(j, "EnableAppsFlyer");
    setting.EnableEngineAnalytics = Flag(j, "EnableEngineAnalytics");
    setting.EnableFirebase = Flag(j, "EnableFirebase");
}

}  // namespace Tavoro
