#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

// How the ad stand-ins answer loads for a run (--ads): every load fills, every load fails with no
// fill, or every load fills after a long wait. Per-unit scripts take precedence.
enum class AdsMode { Fill, NoFill, Slow };

std::optional<AdsMode> ParseAdsMode(std::string_view text);
std::string_view AdsModeName(AdsMode mode);

// What the start-up hands the stand-ins.
struct Settings {
    // Analytics and attribution event files, crash reports and the default remote_config.json.
    // Empty: nothing is written and there is no default server file.
    std::filesystem::path dataDir;
    // Server values of the remote configuration (--remote-config); empty: dataDir/remote_config.json.
    std::filesystem::path remoteConfigFile;
    AdsMode ads = AdsMode::Fill;
    // Multiplies every real-time delay of the stand-ins.
    double delayScale = 1.0;
    // Headless runs: a full-screen ad closes itself after its dwell. The window turns it off and
    // closes an ad when the player does.
    bool autoCloseAds = true;
    // The web stand-in answers the profile's country look-up at this address (the game's setting)
    // with a client-configuration document in this country. Empty: no such route.
    std::string countryLookupAddress;
    std::string lookupCountry = "GB";
};

}  // namespace Sdk
