/*
 * Stores the settings as plain fields with read-only accessors and does no parsing or range check
 * of its own. RemoteConfigMgr writes the fields one at a time, so after a copy that stopped early
 * they can mix new and earlier values.
 */
#pragma once

#include <cstdint>
#include <string>

// The remote-configuration values the game holds, at their in-app values until the first
// successful copy. levelShowRate starts at 0 here although the service's default is 1.
struct FirebaseRemoteData {
    // The same starting values are listed again in RemoteConfigMgr::BeginChain, so a changed
    // default has to be considered in both places.
    int32_t interAdCappingTime = 12;
    int32_t openAdCappingTime = 35;
    std::string openAdId;
    std::string nativeAdId;
    std::string mrecAdId;
    bool openAdOnOff = false;
    bool bannerAdOnOff = true;
    bool nativeAdOnOff = true;
    bool mrecAdOnOff = true;
    bool interAdOnOff = true;
    int32_t levelShowRate = 0;
    bool showRateOffCountry = false;
    bool onOffInternetChecking = true;
    int32_t timeRefreshBanner = 30;
    bool onOffCollap = true;
    bool unlockByRewarded = false;
    int32_t timeAutoCloseCollapBanner = 10;
    // A comma-separated list of version conditions, read by RemoteConfigMgr::SolveForceUpdateData;
    // empty means no forced update.
    std::string forceUpdate;

    int32_t INTER_AD_CAPPING_TIME() const { return interAdCappingTime; }
    int32_t OPEN_AD_CAPPING_TIME() const { return openAdCappingTime; }
    // The text accessors return references into this struct, so a later copy changes what a kept
    // reference shows.
    const std::string& OPEN_AD_ID() const { return openAdId; }
    const std::string& NATIVE_AD_ID() const { return nativeAdId; }
    const std::string& MREC_AD_ID() const { return mrecAdId; }
    bool OPEN_AD_ON_OFF() const { return openAdOnOff; }
    bool BANNER_AD_ON_OFF() const { return bannerAdOnOff; }
    bool NATIVE_AD_ON_OFF() const { return nativeAdOnOff; }
    bool MREC_AD_ON_OFF() const { return mrecAdOnOff; }
    bool INTER_AD_ON_OFF() const { return interAdOnOff; }
    int32_t LEVEL_SHOW_RATE() const { return levelShowRate; }
    bool SHOW_RATE_OFF_COUNTRY() const { return showRateOffCountry; }
    bool ON_OFF_INTERNET_CHECKING() const { return onOffInternetChecking; }
    int32_t TIME_REFRESH_BANNER() const { return timeRefreshBanner; }
    bool ON_OFF_COLLAP() const { return onOffCollap; }
    bool UNLOCK_BY_REWARDED() const { return unlockByRewarded; }
    int32_t TIME_AUTO_CLOSE_COLLAP_BANNER() const { return timeAutoCloseCollapBanner; }
    const std::string& FORCE_UPDATE_DATA() const { return forceUpdate; }
};
