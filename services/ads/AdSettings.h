#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "services/ads/ShowBannerMode.h"

namespace Tavoro {

// The "AdSetting" data asset: which mediation switch, key and unit ids the ad managers use. A
// field the asset does not name keeps its default (texts empty, flags off).
struct AdSettings {
    // Where the asset lives under the assets folder.
    static constexpr const char* ResourcePath = "data/AdSetting";

    bool UsingMax = false;
    std::string SdkKey;
    std::string MaxAndroidBannerID;
    std::string MaxAndroidInterstitialID;
    std::string MaxAndroidRewardedID;
    std::string MaxAndroidMRecID;
    std::string MaxIOSBannerID;
    std::string MaxIOSInterstitialID;
    std::string MaxIOSRewardedID;
    std::string MaxIOSMRecID;
    Tavoro::ShowBannerMode ShowBannerMode = Tavoro::ShowBannerMode::MediationNCollapse;
    bool UsingIronsource = false;
    std::string AndroidAppKey;
    std::string IOSAppKey;
    bool EnableAdapterDebug = false;
    bool EnableIntegrationHelper = false;
    bool EnableAdQuality = false;
    std::string AndroidAdIDTier1;
    std::string AndroidAdIDTier2;
    std::string AndroidAdIDTier3;
    std::string IOSAdIDTier1;
    std::string IOSAdIDTier2;
    std::string IOSAdIDTier3;
    bool UsingAdmob = false;
    std::string AndroidBannerAdID;
    std::string AndroidInterstittialAdID1;
    std::string AndroidRewardedAdID;
    std::string AndroidRewardedInterstitialAdID;
    std::string AndroidNativeAdID;
    std::string IOSBannerAdID;
    std::string IOSInterstittialAdID1;
    std::string IOSRewardedAdID;
    std::string IOSRewardedInterstitialAdID;
    std::string IOSNativeAdID;

    // The asset every ad manager reads. Without one the run gets the defaults, so no ad SDK
    // starts and no unit loads, and the log says so once.
    static std::shared_ptr<const AdSettings> Load();
};

void from_json(const nlohmann::json& j, AdSettings& settings);

}  // namespace Tavoro
