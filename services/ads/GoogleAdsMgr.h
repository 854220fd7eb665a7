#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/singletons/Singleton.h"
#include "sdk/adkit/AdKit.h"

// Drives the second ad SDK: the collapsible bottom banner of the facade's banner cycle and
// rewarded interstitials (with a waiting popup when none is loaded); it also keeps an
// interstitial, tried on up to three unit ids in a row, and a rewarded ad loaded.
class GoogleAdsMgr : public Singleton<GoogleAdsMgr> {
public:
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId_1;
    std::string interstitialAdUnitId_2;
    std::string interstitialAdUnitId_3;
    std::string rewardedAdUnitId;
    std::string rewardedInterstitialAdUnitId;
    std::function<void(bool)> completeAction;
    std::function<void()> callbackAction;
    bool isRequestingBanner = false;
    bool isRequestingInterstitial = false;
    bool isShowingInterstitial = false;
    int interstitialAdIdx = 0;
    static constexpr int MAX_RELOAD = 3;
    bool isRequestingRewared = false;
    bool isShowingRewared = false;
    bool isShowingRewardedInterstitial = false;
    bool isRequestingRewardedInterstitial = false;

    void OnInit() override;
    void Start() override;

    void CreateBannerView();
    void LoadBannerAd();
    void LoadCollapseBanner();
    void ShowBanner();
    void HideBanner();
    void DestroyBannerView();

    void LoadInterstitialAd();
    void ShowInterstitialAd(const std::string& placement, std::function<void()> callback);
    void EndLoadInterstitial();

    void LoadRewardedAd();
    void ShowRewardedAd(const std::string& placement, std::function<void(bool)> complete,
                        std::function<void()> callback);

    void LoadRewardedInterstitialAd();
    // A rewarded interstitial is loaded and can be shown (the waiting popup asks).
    bool IsRewardedInterstitialReady() const;
    void ShowRewardedInterstitialAd(const std::string& placement, std::function<void(bool)> complete,
                                    std::function<void()> callback);

    const std::shared_ptr<Sdk::AdKit::BannerView>& bannerView() const { return bannerView_; }

private:
    using AdPtr = std::shared_ptr<Sdk::AdKit::FullScreenAd>;
    using LoadError = std::optional<Sdk::AdKit::AdError>;

    void OnInitialized();
    void OnInterstitialLoaded(const AdPtr& ad, const LoadError& error);
    void OnRewardedLoaded(const AdPtr& ad, const LoadError& error);
    void OnRewardedInterstitialLoaded(const AdPtr& ad, const LoadError& error);
    void SubscribeBanner();
    void SubscribeInterstitial();
    void SubscribeRewarded();
    void SubscribeRewardedInterstitial();
    void OpenWaitingPopup(const std::function<void(bool)>& complete, const std::function<void()>& callback);

    std::shared_ptr<Sdk::AdKit::BannerView> bannerView_;
    AdPtr interstitialAd_;
    AdPtr rewardedAd_;
    AdPtr rewardedInterstitialAd_;
};
