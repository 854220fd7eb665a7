/*
 * Reads a BuildSetting from JSON leniently: a missing or wrongly typed field keeps its default
 * instead of throwing.
 */
#include "services/analytics/BuildSetting.h"

#include <nlohmann/json.hpp>

namespace Tavoro {

void from_json(const nlohmann::json& j, BuildSetting& setting) {
    // Reset before the type check, so nothing from an earlier read survives even when j is not an
    // object.
    setting = BuildSetting{};
    if (!j.is_object()) return;
    if (auto it = j.find("SceneList"); it != j.end() && it->is_array())
        for (const auto& scene : *it)
            if (scene.is_string()) setting.SceneList.push_back(scene.get<std::string>());
    // An absent key leaves the field empty.
    auto text = [&](const char* key, std::string& out) {
        if (auto it = j.find(key); it != j.end() && it->is_string()) out = it->get<std::string>();
    };
    text("KeyStoreName", setting.KeyStoreName);
    text("KeyStorePass", setting.KeyStorePass);
    text("KeyAliasName", setting.KeyAliasName);
    text("KeyAliasPass", setting.KeyAliasPass);
}

}  // namespace Tavoro
