#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/time/DateTime.h"
#include "framework/singletons/Singleton.h"
#include "services/ads/AdConfigData.h"
#include "services/ads/AdSettings.h"
#include "services/ads/ShowBannerMode.h"

struct FirebaseRemoteData;

namespace Tavoro {

// The one entry through which the game asks for ads. It applies the pacing (switches, the
// interstitial capping measured from the last close, the banner cycle) and forwards to the
// mediation manager, the second ad SDK's manager and the app-open manager. Main thread only.
//
// The class-wide state (configuration, stamps, banner mode, the app-open suppressors) lives for
// the run; World::Reset restores it.
class AdManager : public Singleton<AdManager> {
public:
    // Per instance: true while a full-screen ad of that kind is on screen (the SDK managers set
    // and clear them).
    bool IsShowingInterstitial = false;
    bool IsShowingRewared = false;
    bool IsShowingAOA = false;

    static AdConfigData& AdConfig();
    static bool IsHideBanner();
    static int InterstitialInterval();
    static Engine::DateTime LastCloseInterstitialTime();
    static Engine::DateTime CallCollapseBannerTime();
    static Tavoro::ShowBannerMode BannerMode();
    // When set, app-open ads stay away. Nothing in the game sets them.
    static bool& pauseInGame();
    static bool& HasJustShowAds();
    static bool IsPortrait();

    void OnInit() override;
    void OnApplicationPause(bool paused) override;

    void ShowBanner();
    void HideBanner();
    void ShowInterstitialAd(const std::string& placement, std::function<void()> callbackAction = nullptr);
    void ShowRewardedVideoAd(const std::string& placement, std::function<void(bool)> completeAction = nullptr,
                             std::function<void()> callbackAction = nullptr);
    bool IsRewardedReady() const;
    void ShowRewardedInterstitialAd(const std::string& placement,
                                    std::function<void(bool)> completeAction = nullptr,
                                    std::function<void()> callbackAction = nullptr);
    void ShowMRec();
    void ShowAppOpenAd();
    void OnCloseInterstitialAd();
    void UpdateRemoteConfig(const FirebaseRemoteData& data);
    void OnRewaredOffer(const std::string& placement);
    void AsyncInit();

    void RefreshBanner();
    void ShowMediationBanner();
    void ShowMediationBannerAndRefresh();
    void ShowCollapBanner();
    void DoRefreshBanner();

    bool isFirstTimeShowBanner() const { return isFirstTimeShowBanner_; }
    const AdSettings& adSetting() const { return *adSetting_; }

private:
    bool UsingMax() const { return adSetting_ && adSetting_->UsingMax; }

    bool isFirstTimeShowBanner_ = true;
    Engine::DateTime timeOutGame_;
    std::shared_ptr<const AdSettings> adSetting_ = std::make_shared<const AdSettings>();
};

}  // namespace Tavoro
