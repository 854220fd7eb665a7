/*
 * Decides when an ad may show and passes permitted requests to the ad managers. Configuration,
 * time stamps and banner mode sit in one shared state, while the settings, the first-banner flag
 * and the time of leaving the app belong to the instance. OnInit loads the settings that choose
 * the banner mode and whether mediation is used, and UpdateRemoteConfig later overwrites the
 * pacing values. Banners run as a cycle of delayed calls, interstitials are spaced from the last
 * close, and app-open ads depend on how long the app was away.
 */
#include "services/ads/AdManager.h"

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "engine/time/Clock.h"
#include "engine/time/Routine.h"
#include "services/ads/AdConstants.h"
#include "services/ads/GoogleAdsMgr.h"
#include "services/ads/MaxManager.h"
#include "services/ads/OpenAdManager.h"
#include "services/analytics/AppsFlyerAnalyticsObj.h"
#include "services/analytics/TrackingManager.h"
#include "services/common/Commons.h"
#include "services/remoteconfig/FirebaseRemoteData.h"

namespace Tavoro {
namespace {

// Kept as one struct so that a reset can restore every field with a single assignment.
struct Shared {
    AdConfigData adConfig;
    Engine::DateTime lastCloseInterstitialTime;
    Engine::DateTime callcollapseBannerTime;
    ShowBannerMode showBannerMode = ShowBannerMode::MediationNCollapse;
    int interstitialInterval = AdConstants::DEFAULT_INTERSTITIAL_INTERVAL;
    bool isHideBanner = false;
    bool pauseInGame = false;
    bool hasJustShowAds = false;
};

// The reset hook is registered on first use, once. It assigns into the same static object, so
// references handed out earlier remain valid and then read the defaults. Banner mode also falls
// back to MediationNCollapse until OnInit copies the setting again.
Shared& State() {
    static Shared state;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Engine::World::AddResetHook([] { State() = Shared{}; });
    }
    return state;
}

Engine::DateTime Now() {
    return Engine::Clock::Now();
}

double SecondsSince(const Engine::DateTime& then) {
    return static_cast<double>(Now().Ticks() - then.Ticks()) / Engine::DateTime::kTicksPerSecond;
}

void Attribution(const std::string& name) {
    AppsFlyerAnalyticsObj::Instance()->AnalyticsEventWithParameter(name, {});
}

// Leaves the banner hidden for three frames before showing it again; IsHideBanner is true in
// between. The coroutine keeps a plain pointer, so the manager has to outlive it.
Engine::Routine HideAndShowBanner(AdManager* self) {
    self->HideBanner();
    for (int i = 0; i < 3; ++i) co_await Engine::NextFrame{};
    self->ShowBanner();
}

}  // namespace

// Returns the live configuration, so a change made through the reference counts from the next
// check that reads it.
AdConfigData& AdManager::AdConfig() {
    return State().adConfig;
}
bool AdManager::IsHideBanner() {
    return State().isHideBanner;
}
int AdManager::InterstitialInterval() {
    return State().interstitialInterval;
}
Engine::DateTime AdManager::LastCloseInterstitialTime() {
    return State().lastCloseInterstitialTime;
}
Engine::DateTime AdManager::CallCollapseBannerTime() {
    return State().callcollapseBannerTime;
}
ShowBannerMode AdManager::BannerMode() {
    return State().showBannerMode;
}
bool& AdManager::pauseInGame() {
    return State().pauseInGame;
}
bool& AdManager::HasJustShowAds() {
    return State().hasJustShowAds;
}

// Auto-rotation counts as portrait when either portrait direction is allowed, even if landscape is
// allowed too.
bool AdManager::IsPortrait() {
    using Engine::Application;
    switch (Application::Orientation()) {
        case Engine::ScreenOrientation::Portrait:
        case Engine::ScreenOrientation::PortraitUpsideDown:
            return true;
        case Engine::ScreenOrientation::AutoRotation:
            return Application::AutorotateToPortrait() || Application::AutorotateToPortraitUpsideDown();
        default:
            return false;
    }
}

void AdManager::OnInit() {
    Engine::Debug::Log("MaxMgr OnInit");
    adSetting_ = AdSettings::Load();
    State().showBannerMode = adSetting_->ShowBannerMode;
}

// Leaving stamps the time and returning compares against it, so openAdCapTime measures the
// absence. At 35 s, with app-open ads switched on, 20 s away shows nothing and 40 s asks for an
// ad.
void AdManager::OnApplicationPause(bool paused) {
    if (paused)
        timeOutGame_ = Now();
    else
        ShowAppOpenAd();
}

// In the mixed mode the first call shows the mediation banner and starts the clock. With a 30 s
// refresh time, a call 20 s later shows the mediation banner again, and one at 31 s tries the
// collapsible one. The comparison is strict, so exactly 30 s is still too early.
void AdManager::ShowBanner() {
    Shared& s = State();
    if (!s.adConfig.bannerAdOnOff) return;
    s.isHideBanner = false;
    if (s.showBannerMode == ShowBannerMode::MediationOnly) {
        ShowMediationBanner();
        return;
    }
    if (isFirstTimeShowBanner_) {
        ShowMediationBannerAndRefresh();
        s.callcollapseBannerTime = Now();
        isFirstTimeShowBanner_ = false;
    } else if (SecondsSince(s.callcollapseBannerTime) > s.adConfig.timeRefreshBanner) {
        ShowCollapBanner();
    } else {
        ShowMediationBannerAndRefresh();
    }
}

void AdManager::HideBanner() {
    State().isHideBanner = true;
    GoogleAdsMgr::Instance()->HideBanner();
    if (UsingMax()) MaxManager::Instance()->HideBanner();
}

void AdManager::ShowMediationBanner() {
    // The other SDK's banner goes first, so that the two don't share the screen.
    GoogleAdsMgr::Instance()->HideBanner();
    if (UsingMax()) MaxManager::Instance()->ShowBanner();
}

void AdManager::ShowMediationBannerAndRefresh() {
    GoogleAdsMgr::Instance()->HideBanner();
    if (UsingMax()) MaxManager::Instance()->ShowBannerAndRefresh();
    // The delay is read when the timer is set; a new remote value takes effect from the next
    // round.
    Invoke("RefreshBanner", static_cast<float>(State().adConfig.timeRefreshBanner),
           [this] { RefreshBanner(); });
}

void AdManager::RefreshBanner() {
    if (IsPortrait() && State().adConfig.onOffCollap)
        HideBanner();
    else
        ShowBanner();
}

void AdManager::ShowCollapBanner() {
    Shared& s = State();
    // This fallback neither renews the collapse stamp nor sets a timer.
    if (!(IsPortrait() && s.adConfig.onOffCollap)) {
        ShowMediationBanner();
        return;
    }
    GoogleAdsMgr::Instance()->LoadCollapseBanner();
    // The stamp restarts the refresh clock at load time. With the defaults, the mediation banner
    // replaces the collapsible one at 10 s and RefreshBanner runs at 40 s.
    s.callcollapseBannerTime = Now();
    Invoke("ShowMediationBannerAndRefresh", static_cast<float>(s.adConfig.autoCloseCollapseBannerTime),
           [this] { ShowMediationBannerAndRefresh(); });
}

void AdManager::DoRefreshBanner() {
    if (IsPortrait() && State().adConfig.onOffCollap)
        StartCoroutine(HideAndShowBanner(this));
    else
        ShowBanner();
}

// When the ad is switched off or comes too soon, the callback runs before this method returns, so
// the game can carry on. Otherwise it is handed on with the placement.
void AdManager::ShowInterstitialAd(const std::string& placement, std::function<void()> callbackAction) {
    Engine::Debug::Log("ABCDEF CALL INTER");
    Engine::Debug::Log("AdManager - ShowInterstitialAd");
    Shared& s = State();
    if (!s.adConfig.interstitialAdOnOff) {
        if (callbackAction) callbackAction();
        return;
    }
    Engine::Debug::Log("ABCDEF AF_INTERS_CALL_SHOW");
    // Sent before the capping check, so it also counts requests that capping then refuses; the
    // second event counts those that passed.
    Attribution("af_inters_call_show");
    // Time runs from the last close, not the last show. With a cap of 12 s, a request 11 s after
    // closing is refused and one at 12 s goes through.
    if (SecondsSince(s.lastCloseInterstitialTime) >= s.adConfig.interstitialAdCapTime) {
        Engine::Debug::Log("ABCDEF AF_INTERS_PASSED_CAPPING_TIME");
        Attribution("af_inters_passed_capping_time");
        if (UsingMax()) MaxManager::Instance()->ShowInterstitial(placement, std::move(callbackAction));
        return;
    }
    Engine::Debug::LogWarning(Engine::Format("AdManager - Do not show Ads in {0}s", s.interstitialInterval));
    if (callbackAction) callbackAction();
}

void AdManager::ShowRewardedVideoAd(const std::string& placement, std::function<void(bool)> completeAction,
                                    std::function<void()> callbackAction) {
    Attribution("af_rewarded_call_show");
    if (UsingMax())
        MaxManager::Instance()->ShowRewardedAd(placement, std::move(completeAction),
                                               std::move(callbackAction));
}

bool AdManager::IsRewardedReady() const {
    // Without mediation, rewarded ads report ready; with it, a manager that doesn't exist yet
    // means not ready.
    if (!UsingMax()) return true;
    if (!MaxManager::HasInstance()) return false;
    return MaxManager::Instance()->IsRewardedReady();
}

void AdManager::ShowRewardedInterstitialAd(const std::string& placement,
                                           std::function<void(bool)> completeAction,
                                           std::function<void()> callbackAction) {
    // Offline, the callback waits for the dialog's action and completeAction is not called.
    if (!Common::Commons::IsConnectionNetwork()) {
        Common::Commons::ShowDialog("NOTIFY", "Cannot connect to network. Try again latter!",
                                    [callbackAction] {
                                        if (callbackAction) callbackAction();
                                    });
        return;
    }
    GoogleAdsMgr::Instance()->ShowRewardedInterstitialAd(placement, std::move(completeAction),
                                                         std::move(callbackAction));
}

void AdManager::ShowMRec() {
    if (State().adConfig.mrecAdOnOff && UsingMax()) MaxManager::Instance()->ShowMREC();
}

void AdManager::ShowAppOpenAd() {
    // Coming back from a full-screen ad can itself resume the app, so these flags keep an app-open
    // ad from stacking on top of it.
    if (IsShowingInterstitial || IsShowingRewared || IsShowingAOA) return;
    Shared& s = State();
    if (!s.adConfig.openAdOnOff) return;
    if (SecondsSince(timeOutGame_) >= s.adConfig.openAdCapTime) OpenAdManager::Instance()->ShowAd();
}

// Has to be called when an interstitial closes, since this stamp is what the capping measures
// from.
void AdManager::OnCloseInterstitialAd() {
    State().lastCloseInterstitialTime = Now();
}

void AdManager::UpdateRemoteConfig(const FirebaseRemoteData& data) {
    AdConfigData& c = State().adConfig;
    c.timeRefreshBanner = data.timeRefreshBanner;
    c.bannerAdOnOff = data.bannerAdOnOff;
    c.onOffCollap = data.onOffCollap;
    c.interstitialAdCapTime = data.interAdCappingTime;
    c.openAdCapTime = data.openAdCappingTime;
    c.openAdId = data.openAdId;
    c.nativeAdId = data.nativeAdId;
    c.mrecAdId = data.mrecAdId;
    c.openAdOnOff = data.openAdOnOff;
    c.nativeAdOnOff = data.nativeAdOnOff;
    c.mrecAdOnOff = data.mrecAdOnOff;
    c.interstitialAdOnOff = data.interAdOnOff;
    c.autoCloseCollapseBannerTime = data.timeAutoCloseCollapBanner;
    // ShowBanner merely returns when banners are off, so one already on screen must be taken down
    // here. Switching them back on shows nothing until the next ShowBanner.
    if (!c.bannerAdOnOff) HideBanner();
    // The managers are told last, once the whole configuration holds the new values.
    OpenAdManager::Instance()->UpdateAdId(c.openAdId);
    MaxManager::Instance()->UpdateAdConfig(c);
}

void AdManager::OnRewaredOffer(const std::string& placement) {
    TrackingManager::AnalyticsEventWithParameter(TrackingManager::ADS_REWARD_OFFER, TrackingMode::FIREBASE,
                                                 {{TrackingManager::PLACEMENT, placement}});
}

void AdManager::AsyncInit() {
    MaxManager::Instance()->AsyncInit();
}

}  // namespace Tavoro
