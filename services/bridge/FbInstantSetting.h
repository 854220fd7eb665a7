#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "services/bridge/FbInstantConst.h"

// The web build's ad unit ids, a data asset. A field the asset does not name stays empty.
struct FbInstantSetting {
    // The editor's place of the asset, kept for the web build's tooling.
    static inline const std::string SETTINGS_ASSET_PATH =
        std::string(FbInstantConst::FBINSTANT_RESOURCES_PATH) + "/" + FbInstantConst::FBINSTANT_ASSET_NAME +
        ".asset";
    // Where the game loads it from, under the assets folder.
    static constexpr const char* ResourcePath = "data/FbInstant";

    std::string BannerId;
    std::string InterstitialId;
    std::string RewardedInterstitialId;
    std::string RewardedId;

    // Null (and one log line) when the asset is missing or damaged.
    static std::shared_ptr<const FbInstantSetting> Load();
};

void from_json(const nlohmann::json& j, FbInstantSetting& setting);
