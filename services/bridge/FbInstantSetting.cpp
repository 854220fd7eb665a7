/*
 * Loads the web build's ad unit ids and converts their JSON into the struct. The conversion
 * tolerates bad input: whatever it cannot read is left empty, and the remaining fields are still
 * filled.
 */
#include "services/bridge/FbInstantSetting.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/Resources.h"

std::shared_ptr<const FbInstantSetting> FbInstantSetting::Load() {
    return Engine::Resources::LoadAsset<FbInstantSetting>(ResourcePath);
}

void from_json(const nlohmann::json& j, FbInstantSetting& s) {
    // Clearing first keeps ids from an earlier read out of the result, even on the early return
    // below.
    s = FbInstantSetting{};
    if (!j.is_object()) {
        Engine::Debug::LogError("FbInstant: the asset is not a JSON object; the web ad ids stay empty");
        return;
    }
    auto read = [&](const char* key, std::string& out) {
        auto it = j.find(key);
        // A missing key is allowed and passes silently; only a value of the wrong type is logged.
        if (it == j.end()) return;
        if (it->is_string())
            out = it->get<std::string>();
        else
            Engine::Debug::LogError(Engine::Format("FbInstant: '{0}' is not a text; it stays empty", key));
    };
    read("BannerId", s.BannerId);
    read("InterstitialId", s.InterstitialId);
    read("RewardedInterstitialId", s.RewardedInterstitialId);
    read("RewardedId", s.RewardedId);
}
