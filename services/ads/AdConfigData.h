#pragma once

#include <string>

namespace Tavoro {

// The ad facade's pacing and switches, at their in-app values until the remote configuration
// overwrites them. Times are in seconds.
struct AdConfigData {
    int timeRefreshBanner = 30;
    bool bannerAdOnOff = true;
    bool onOffCollap = true;
    int interstitialAdCapTime = 12;
    int openAdCapTime = 35;
    std::string openAdId;
    std::string nativeAdId;
    std::string mrecAdId;
    bool openAdOnOff = false;
    bool nativeAdOnOff = true;
    bool mrecAdOnOff = true;
    bool interstitialAdOnOff = true;
    int autoCloseCollapseBannerTime = 10;
};

}  // namespace Tavoro
