#pragma once

#include <functional>
#include <string>

#include "framework/singletons/Singleton.h"
#include "sdk/mediation/MediationSdk.h"
#include "services/ads/AdConfigData.h"

namespace Tavoro {

enum class EMRecPosition {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

}  // namespace Tavoro

// Drives the ad-mediation SDK: banner, interstitial, rewarded and medium-rectangle units from the
// "AdSetting" asset, preloaded once the SDK has started, reloaded after every show and with a
// back-off after failed loads. Keeps the facade's on-screen flags and capping clock, and reports
// ad events to the analytics back ends.
//
// The SDK raises its events on a thread of its own; every handler here runs on the main thread.
// A show answers its caller once: the stored actions are cleared when the show ends, and an end
// or reward event with no show of that kind in flight is ignored.
class MaxManager : public Singleton<MaxManager> {
public:
    std::string SdkKey;
    std::string bannerId = "c3e5a7b9d1f4c6e8";
    std::string interstitialId = "a1c3e5b7d9f2a4c6";
    std::string rewardedId = "b2d4f6a8c0e1b3d5";
    std::string mrecId;
    static constexpr int DEFAULT_RETRY_ATTEMPT = 2;
    int interstitialRetryAttempt = DEFAULT_RETRY_ATTEMPT;
    bool isShowingInterstitial = false;
    std::string interstitialPlacement;
    int rewardedRetryAttempt = DEFAULT_RETRY_ATTEMPT;
    bool isShowingRewarded = false;
    std::string rewaredPlacement;
    int currentLevel = -1;
    int mrecRetryAttempt = DEFAULT_RETRY_ATTEMPT;
    Tavoro::EMRecPosition mrecPosition = Tavoro::EMRecPosition::TopCenter;
    // The rewarded show's actions.
    std::function<void(bool)> completeAction;
    std::function<void()> callbackAction;

    static constexpr const char* TestDeviceHashedId = "7C3E9A1F5B2D8E4A6C0F1B3D5E7A9C2E";

    bool IsInitialized() const { return isInitialized_; }
    // AsyncInit has run at least once (the SDK may still be starting).
    bool HasStarted() const { return started_; }
    static bool IsPortrait();

    void OnInit() override;

    void AsyncInit();
    void OnSdkInitializedEvent(const Sdk::Mediation::SdkConfiguration& configuration);
    void InitBannerCallback();
    void InitInterstitialCallback();
    void InitRewardedAdCallback();
    void InitMRecCallback();

    void LoadBanner();
    void ShowBanner();
    void HideBanner();
    void ShowBannerAndRefresh();
    void RefreshBanner();

    void LoadInterstitial();
    void ShowInterstitial(const std::string& placement, std::function<void()> callback);

    void LoadRewardedAd();
    void ShowRewardedAd(const std::string& placement, std::function<void(bool)> complete,
                        std::function<void()> callback);
    bool IsRewardedReady() const;

    void CreateMRec();
    void LoadMREC();
    void ShowMREC();
    void HideMREC();
    void UPdateMRecPosition(Tavoro::EMRecPosition position);

    void OnGetRemoteConfig();
    void UpdateAdConfig(const Tavoro::AdConfigData& adConfig);

    // The wait before the next load after a failure raised the attempt counter to `attempt`.
    static int RetryDelaySeconds(int attempt);

private:
    using AdInfo = Sdk::Mediation::AdInfo;
    using ErrorInfo = Sdk::Mediation::ErrorInfo;

    void OnBannerLoadFailed(const std::string& unitId, const ErrorInfo& error);
    void OnBannerRevenuePaid(const std::string& unitId, const AdInfo& info);

    void OnInterstitialLoaded(const std::string& unitId, const AdInfo& info);
    void OnInterstitialLoadFailed(const std::string& unitId, const ErrorInfo& error);
    void OnInterstitialDisplayed(const std::string& unitId, const AdInfo& info);
    void OnInterstitialDisplayFailed(const std::string& unitId, const ErrorInfo& error, const AdInfo& info);
    void OnInterstitialClicked(const std::string& unitId, const AdInfo& info);
    void OnInterstitialHidden(const std::string& unitId, const AdInfo& info);
    void OnInterstitialRevenuePaid(const std::string& unitId, const AdInfo& info);

    void OnRewardedLoaded(const std::string& unitId, const AdInfo& info);
    void OnRewardedLoadFailed(const std::string& unitId, const ErrorInfo& error);
    void OnRewardedDisplayed(const std::string& unitId, const AdInfo& info);
    void OnRewardedDisplayFailed(const std::string& unitId, const ErrorInfo& error, const AdInfo& info);
    void OnRewardedClicked(const std::string& unitId, const AdInfo& info);
    void OnRewardedReceived(const std::string& unitId, const Sdk::Mediation::Reward& reward,
                            const AdInfo& info);
    void OnRewardedHidden(const std::string& unitId, const AdInfo& info);
    void OnRewardedRevenuePaid(const std::string& unitId, const AdInfo& info);

    void OnMRecLoaded(const std::string& unitId, const AdInfo& info);
    void OnMRecLoadFailed(const std::string& unitId, const ErrorInfo& error);
    void OnMRecRevenuePaid(const std::string& unitId, const AdInfo& info);

    // Clears both on-screen flags of a kind and hands back what the finished show must answer.
    std::function<void()> EndInterstitialShow();
    std::function<void()> EndRewardedShow();
    static void ReportRevenue(const AdInfo& info, const char* format);

    bool isInitialized_ = false;
    bool started_ = false;
    bool sdkSubscribed_ = false;
    bool bannerSubscribed_ = false, interstitialSubscribed_ = false, rewardedSubscribed_ = false,
         mrecSubscribed_ = false;
    // The interstitial show's callback, apart from the rewarded pair so that neither kind's end
    // answers the other's caller.
    std::function<void()> interstitialCallback_;
    // The reward action of a rewarded show that closed before its reward arrived: ad services
    // send the two in either order, so a reward right after the close is still paid, once. A new
    // show drops it.
    std::function<void(bool)> lateRewardAction_;
};
