/*
 * Turns the ad settings asset into one shared, read-only object per run. Load returns the object
 * it already holds, or else looks for the JSON file and asks the resource loader for it, while
 * from_json fills the fields through the Read overload that fits each field's type. The result is
 * kept even when it is all defaults, until the world-reset hook drops it and the next Load looks
 * again.
 */
#include "services/ads/AdSettings.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

namespace Tavoro {
namespace {

// A missing key is silent and a value of the wrong type is logged. Either way out keeps its value,
// which from_json has just set to the default.
void Read(const nlohmann::json& j, const char* key, bool& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_boolean())
        out = it->get<bool>();
    else
        Engine::Debug::LogError(Engine::Format("AdSetting: '{0}' is not a truth value; it stays off", key));
}

void Read(const nlohmann::json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_string())
        out = it->get<std::string>();
    else
        Engine::Debug::LogError(Engine::Format("AdSetting: '{0}' is not a text; it stays empty", key));
}

void Read(const nlohmann::json& j, const char* key, ShowBannerMode& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    // The type test comes first because get<int> throws on a string. The number 1 is cast to the
    // enum, while 2 or 1.0 falls through to the error and leaves out unchanged.
    if (it->is_number_integer() && (it->get<int>() == 0 || it->get<int>() == 1))
        out = static_cast<ShowBannerMode>(it->get<int>());
    else if (it->is_string() && it->get<std::string>() == "MediationOnly")
        out = ShowBannerMode::MediationOnly;
    else if (it->is_string() && it->get<std::string>() == "MediationNCollapse")
        out = ShowBannerMode::MediationNCollapse;
    else
        Engine::Debug::LogError(
            Engine::Format("AdSetting: '{0}' is not a banner mode; it stays MediationNCollapse", key));
}

struct RunState {
    std::shared_ptr<const AdSettings> settings;
    bool hooked = false;
};

RunState& Run() {
    static RunState state;
    // The flag is never cleared, so the hook is added once and has to stay registered across
    // resets.
    if (!state.hooked) {
        state.hooked = true;
        Engine::World::AddResetHook([] { Run().settings.reset(); });
    }
    return state;
}

}  // namespace

std::shared_ptr<const AdSettings> AdSettings::Load() {
    RunState& run = Run();
    if (run.settings) return run.settings;
    if (!Engine::Resources::FindFile(ResourcePath, {".json"})) {
        Engine::Debug::LogWarning("AdSetting: the ad settings asset is missing; ads are off for this run");
        // Keeping the defaults makes later calls return at the top, so the file search and the
        // warning are not repeated.
        run.settings = std::make_shared<const AdSettings>();
        return run.settings;
    }
    std::shared_ptr<const AdSettings> loaded = Engine::Resources::LoadAsset<AdSettings>(ResourcePath);
    // A null from the loader also becomes defaults, so callers can use the pointer without a test.
    run.settings = loaded ? loaded : std::make_shared<const AdSettings>();
    return run.settings;
}

void from_json(const nlohmann::json& j, AdSettings& s) {
    // Clears whatever s held before, so a key the asset lacks ends at its default and not at an
    // older value.
    s = AdSettings{};
    if (!j.is_object()) {
        Engine::Debug::LogError("AdSetting: the asset is not a JSON object; ads are off for this run");
        return;
    }
    Read(j, "UsingMax", s.UsingMax);
    Read(j, "SdkKey", s.SdkKey);
    Read(j, "MaxAndroidBannerID", s.MaxAndroidBannerID);
    Read(j, "MaxAndroidInterstitialID", s.MaxAndroidInterstitialID);
    Read(j, "MaxAndroidRewardedID", s.MaxAndroidRewardedID);
    Read(j, "MaxAndroidMRecID", s.MaxAndroidMRecID);
    Read(j, "MaxIOSBannerID", s.MaxIOSBannerID);
    Read(j, "MaxIOSInterstitialID", s.MaxIOSInterstitialID);
    Read(j, "MaxIOSRewardedID", s.MaxIOSRewardedID);
    Read(j, "MaxIOSMRecID", s.MaxIOSMRecID);
    Read(j, "ShowBannerMode", s.ShowBannerMode);
    Read(j, "UsingIronsource", s.UsingIronsource);
    Read(j, "AndroidAppKey", s.AndroidAppKey);
    Read(j, "IOSAppKey", s.IOSAppKey);
    Read(j, "EnableAdapterDebug", s.EnableAdapterDebug);
    Read(j, "EnableIntegrationHelper", s.EnableIntegrationHelper);
    Read(j, "EnableAdQuality", s.EnableAdQuality);
    Read(j, "AndroidAdIDTier1", s.AndroidAdIDTier1);
    Read(j, "AndroidAdIDTier2", s.AndroidAdIDTier2);
    Read(j, "AndroidAdIDTier3", s.AndroidAdIDTier3);
    Read(j, "IOSAdIDTier1", s.IOSAdIDTier1);
    Read(j, "IOSAdIDTier2", s.IOSAdIDTier2);
    Read(j, "IOSAdIDTier3", s.IOSAdIDTier3);
    Read(j, "UsingAdmob", s.UsingAdmob);
    Read(j, "AndroidBannerAdID", s.AndroidBannerAdID);
    Read(j, "AndroidInterstittialAdID1", s.AndroidInterstittialAdID1);
    Read(j, "AndroidRewardedAdID", s.AndroidRewardedAdID);
    Read(j, "AndroidRewardedInterstitialAdID", s.AndroidRewardedInterstitialAdID);
    Read(j, "AndroidNativeAdID", s.AndroidNativeAdID);
    Read(j, "IOSBannerAdID", s.IOSBannerAdID);
    Read(j, "IOSInterstittialAdID1", s.IOSInterstittialAdID1);
    Read(j, "IOSRewardedAdID", s.IOSRewardedAdID);
    Read(j, "IOSRewardedInterstitialAdID", s.IOSRewardedInterstitialAdID);
    Read(j, "IOSNativeAdID", s.IOSNativeAdID);
}

}  // namespace Tavoro
