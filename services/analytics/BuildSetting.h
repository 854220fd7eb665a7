#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Tavoro {

struct BuildConstants {
    static constexpr const char* BUILD_RESOURCES_PATH = "Assets/Resources";
    static constexpr const char* BUILD_SETTING_NAME = "BuildSetting";
    static constexpr const char* BUILD_SETTING_ASSET_PATH = "Assets/Resources/BuildSetting.asset";
};

// Settings of the build tooling; nothing reads them while the game runs.
struct BuildSetting {
    std::vector<std::string> SceneList;
    std::string KeyStoreName;
    std::string KeyStorePass;
    std::string KeyAliasName;
    std::string KeyAliasPass;
};

void from_json(const nlohmann::json& j, BuildSetting& setting);

}  // namespace Tavoro
