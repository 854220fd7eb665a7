#pragma once

namespace Sdk::PlaceholderIds {

// Ids and keys of our own for the settings assets. They name nothing outside: the stand-ins
// accept any text as a unit id, and no real account is ever reached.
inline constexpr const char* MediationSdkKey = "ostrel-local-mediation-key";
inline constexpr const char* MediationBanner = "ostrel-med-banner";
inline constexpr const char* MediationInterstitial = "ostrel-med-interstitial";
inline constexpr const char* MediationRewarded = "ostrel-med-rewarded";
inline constexpr const char* MediationMRec = "ostrel-med-mrec";
inline constexpr const char* AdKitBanner = "ostrel-kit-banner";
inline constexpr const char* AdKitInterstitial = "ostrel-kit-interstitial";
inline constexpr const char* AdKitRewarded = "ostrel-kit-rewarded";
inline constexpr const char* AdKitRewardedInterstitial = "ostrel-kit-rewarded-interstitial";
inline constexpr const char* AdKitAppOpen = "ostrel-kit-app-open";
inline constexpr const char* AdKitNative = "ostrel-kit-native";
inline constexpr const char* AttributionDevKey = "ostrel-local-attribution-key";
inline constexpr const char* AttributionAppId = "ostrel.local";

}  // namespace Sdk::PlaceholderIds
