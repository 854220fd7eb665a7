/*
 * Drives the banner, interstitial, rewarded and MRec ads of the mediation SDK. AsyncInit reads the
 * ids and starts the SDK, whose initialized event subscribes the handlers of each format and
 * begins the first loads. A show stores the caller's actions and raises a flag here and on
 * AdManager; its closing or failure lowers both, runs the callback and loads the next ad. Failed
 * loads, apart from the banner's, are retried after a growing delay. The handlers also report to
 * analytics, with ad revenue going through one shared method.
 */
#include "services/ads/MaxManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "framework/messages/EventManager.h"
#include "sdk/Registry.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdSettings.h"
#include "services/ads/OnMainThread.h"
#include "services/ads/OpenAdManager.h"
#include "services/analytics/AppsFlyerAnalyticsObj.h"
#include "services/analytics/FirebaseAnalyticsObj.h"
#include "services/analytics/TrackingManager.h"
#include "services/remoteconfig/RemoteConfigMgr.h"

namespace {

using Sdk::Mediation::AdInfo;
using Sdk::Mediation::ErrorInfo;
using Tavoro::MParameter;

Sdk::Mediation::IMediationSdk& Mediation() {
    return Sdk::Registry::MediationSdk();
}

void Product(const std::string& name, const std::vector<MParameter>& parameters = {}) {
    Tavoro::FirebaseAnalyticsObj::Instance()->AnalyticsEventWithParameter(name, parameters);
}

void Attribution(const std::string& name) {
    Tavoro::AppsFlyerAnalyticsObj::Instance()->AnalyticsEventWithParameter(name, {});
}

std::string ErrorMsg(const ErrorInfo& error) {
    return "[" + std::string(Sdk::Mediation::ErrorCodeName(error.code)) + "]" + error.message;
}

// Subscribes a member handler to an SDK event; the handler runs on the main thread.
template <typename... A>
void Subscribe(MaxManager* self, Sdk::Event<A...>& event, void (MaxManager::*handler)(const A&...)) {
    // Only the member pointer is captured; the manager comes in as m when the event is delivered.
    event.Add(Tavoro::Ads::OnMainThread(
        self, [handler](MaxManager& m, const A&... args) { (m.*handler)(args...); }));
}

}  // namespace

bool MaxManager::IsPortrait() {
    return Tavoro::AdManager::IsPortrait();
}

int MaxManager::RetryDelaySeconds(int attempt) {
    // Doubles the wait with each failure and caps it: attempt 1 gives 2 seconds, 3 gives 8, and 6
    // or more gives 64. The clamp also keeps the shift count from going negative or past the width
    // of an int.
    return 1 << std::clamp(attempt, 0, 6);
}

void MaxManager::OnInit() {
    Engine::Debug::Log("MaxMgr OnInit");
}

void MaxManager::AsyncInit() {
    started_ = true;
    // Sent before the UsingMax test, so it also counts starts in which the SDK stays off.
    Tavoro::TrackingManager::AnalyticsEventWithParameter(Tavoro::TrackingManager::INIT_AD,
                                                         Tavoro::TrackingMode::FIREBASE, {});
    std::shared_ptr<const Tavoro::AdSettings> settings = Tavoro::AdSettings::Load();
    bannerId = settings->MaxAndroidBannerID;
    interstitialId = settings->MaxAndroidInterstitialID;
    rewardedId = settings->MaxAndroidRewardedID;
    mrecId = settings->MaxAndroidMRecID;
    SdkKey = settings->SdkKey;
    Engine::Debug::Log("MaxMgr OnInit");
    // With the switch off the ids are filled in, but the SDK is not started and neither its events
    // nor the remote config event are listened to.
    if (!settings->UsingMax) return;

    // A second start (the consent path and the loading sequence both reach here) must not
    // subscribe twice, or every ad event would be handled, and every reward paid, twice.
    if (!sdkSubscribed_) {
        sdkSubscribed_ = true;
        Subscribe(this, Mediation().SdkInitialized(), &MaxManager::OnSdkInitializedEvent);
    }
    Mediation().SetExtraParameter("google_test_device_hashed_id", TestDeviceHashedId);
    // The key has to be set before InitializeSdk, which starts the SDK with it.
    Mediation().SetSdkKey(SdkKey);
    Mediation().InitializeSdk();

    if (!EventManager::IsInitial()) EventManager::Initialize();
    EventManager::AddListener(
        NormalEventName::GetRemoteConfig,
        [self = Engine::Ref<MaxManager>(this)] {
            // The reference is resolved when the event fires, so a config that arrives after the
            // manager is gone is ignored.
            if (MaxManager* m = self.Get()) m->OnGetRemoteConfig();
        },
        this);
}

void MaxManager::OnSdkInitializedEvent(const Sdk::Mediation::SdkConfiguration&) {
    isInitialized_ = true;
    // Each of these calls subscribes its format's handlers and then starts it. The starts are
    // spread out: banner and MRec at once, the interstitial after 0.5 seconds and the rewarded ad
    // after 1 second.
    InitBannerCallback();
    InitInterstitialCallback();
    InitRewardedAdCallback();
    InitMRecCallback();
    Tavoro::OpenAdManager::Instance()->LoadAd();
}

void MaxManager::InitBannerCallback() {
    // The flag covers the handlers alone. The load below runs again at each initialized event, as
    // do those of the other three formats.
    if (!bannerSubscribed_) {
        bannerSubscribed_ = true;
        auto& e = Mediation().BannerEvents();
        Subscribe(this, e.LoadFailed, &MaxManager::OnBannerLoadFailed);
        Subscribe(this, e.RevenuePaid, &MaxManager::OnBannerRevenuePaid);
    }
    LoadBanner();
}

void MaxManager::InitInterstitialCallback() {
    if (!interstitialSubscribed_) {
        interstitialSubscribed_ = true;
        auto& e = Mediation().InterstitialEvents();
        Subscribe(this, e.Loaded, &MaxManager::OnInterstitialLoaded);
        Subscribe(this, e.LoadFailed, &MaxManager::OnInterstitialLoadFailed);
        Subscribe(this, e.Displayed, &MaxManager::OnInterstitialDisplayed);
        Subscribe(this, e.DisplayFailed, &MaxManager::OnInterstitialDisplayFailed);
        Subscribe(this, e.Clicked, &MaxManager::OnInterstitialClicked);
        Subscribe(this, e.Hidden, &MaxManager::OnInterstitialHidden);
        Subscribe(this, e.RevenuePaid, &MaxManager::OnInterstitialRevenuePaid);
    }
    Invoke("LoadInterstitial", 0.5f, [this] { LoadInterstitial(); });
}

void MaxManager::InitRewardedAdCallback() {
    if (!rewardedSubscribed_) {
        rewardedSubscribed_ = true;
        auto& e = Mediation().RewardedEvents();
        Subscribe(this, e.Loaded, &MaxManager::OnRewardedLoaded);
        Subscribe(this, e.LoadFailed, &MaxManager::OnRewardedLoadFailed);
        Subscribe(this, e.Displayed, &MaxManager::OnRewardedDisplayed);
        Subscribe(this, e.DisplayFailed, &MaxManager::OnRewardedDisplayFailed);
        Subscribe(this, e.Clicked, &MaxManager::OnRewardedClicked);
        Subscribe(this, e.RewardReceived, &MaxManager::OnRewardedReceived);
        Subscribe(this, e.Hidden, &MaxManager::OnRewardedHidden);
        Subscribe(this, e.RevenuePaid, &MaxManager::OnRewardedRevenuePaid);
    }
    Invoke("LoadRewardedAd", 1.0f, [this] { LoadRewardedAd(); });
}

void MaxManager::InitMRecCallback() {
    if (!mrecSubscribed_) {
        mrecSubscribed_ = true;
        auto& e = Mediation().MRecEvents();
        Subscribe(this, e.Loaded, &MaxManager::OnMRecLoaded);
        Subscribe(this, e.LoadFailed, &MaxManager::OnMRecLoadFailed);
        Subscribe(this, e.RevenuePaid, &MaxManager::OnMRecRevenuePaid);
    }
    CreateMRec();
}

void MaxManager::LoadBanner() {
    Engine::Debug::Log("LoadBanner");
    if (bannerId.empty()) return;
    // Portrait gets a non-adaptive banner on opaque black, landscape an adaptive one on a fully
    // transparent background.
    bool portrait = IsPortrait();
    Mediation().CreateBanner(bannerId, Sdk::Mediation::AdViewPosition::BottomCenter);
    Mediation().SetBannerExtraParameter(bannerId, "adaptive_banner", portrait ? "false" : "true");
    Mediation().SetBannerBackgroundColor(bannerId, Engine::Color(0, 0, 0, portrait ? 1.0f : 0.0f));
}

void MaxManager::ShowBanner() {
    Mediation().ShowBanner(bannerId);
    // Replaces the colour LoadBanner chose: alpha 0 makes the background transparent in portrait
    // as well once the banner is shown.
    Mediation().SetBannerBackgroundColor(bannerId, Engine::Color(1, 1, 1, 0));
}

void MaxManager::HideBanner() {
    Mediation().HideBanner(bannerId);
}

void MaxManager::ShowBannerAndRefresh() {
    ShowBanner();
}

void MaxManager::RefreshBanner() {
    Tavoro::AdManager::Instance()->RefreshBanner();
}

// No retry is scheduled here, unlike for the other three formats.
void MaxManager::OnBannerLoadFailed(const std::string&, const ErrorInfo& error) {
    Engine::Debug::Log("Max load banner fail " + error.message);
}

void MaxManager::OnBannerRevenuePaid(const std::string&, const AdInfo& info) {
    ReportRevenue(info, "Banner");
}

void MaxManager::LoadInterstitial() {
    Engine::Debug::Log("LoadInterstitial");
    if (interstitialId.empty()) return;
    Mediation().LoadInterstitial(interstitialId);
    Product("ad_inter_call_load");
}

void MaxManager::ShowInterstitial(const std::string& placement, std::function<void()> callback) {
    // A call during a running show does not wait for it: its own callback runs at once, and the
    // callback stored for the ad on screen is left alone.
    if (isShowingInterstitial) {
        if (callback) callback();
        Product("ad_inter_loading_showing");
        return;
    }
    if (!Mediation().IsInterstitialReady(interstitialId)) {
        Product("ad_inter_unavailable");
        return;
    }
    Engine::Debug::Log("ABCDEF AF_INTERS_AVAILABLE");
    Attribution("af_inters_available");
    interstitialPlacement = placement;
    interstitialCallback_ = std::move(callback);
    // Both flags go up before the SDK call, because the hidden and display-failed handlers ignore
    // events while isShowingInterstitial is down, and a failure could be reported before the call
    // returns.
    isShowingInterstitial = true;
    Tavoro::AdManager::Instance()->IsShowingInterstitial = true;
    Mediation().ShowInterstitial(interstitialId, placement);
}

// Lowers both flags and empties the stored callback, but returns it instead of running it. The
// handlers can then arrange the next load first, and a callback that starts another show finds the
// state already clear.
std::function<void()> MaxManager::EndInterstitialShow() {
    isShowingInterstitial = false;
    Tavoro::AdManager::Instance()->IsShowingInterstitial = false;
    return std::exchange(interstitialCallback_, nullptr);
}

void MaxManager::OnInterstitialLoaded(const std::string&, const AdInfo&) {
    // After a success the counter starts over, so the next failure waits for the short delay
    // again.
    interstitialRetryAttempt = DEFAULT_RETRY_ATTEMPT;
    Product("ad_inter_load");
}

void MaxManager::OnInterstitialLoadFailed(const std::string&, const ErrorInfo& error) {
    // Counted before the delay is worked out: from a counter of 0 the first failure waits 2
    // seconds, the second 4, the third 8.
    ++interstitialRetryAttempt;
    Invoke("LoadInterstitial", static_cast<float>(RetryDelaySeconds(interstitialRetryAttempt)),
           [this] { LoadInterstitial(); });
    Product("ad_inter_load_fail", {{"errormsg", ErrorMsg(error)}});
    Attribution("af_inter_load_fail");
    Engine::Debug::Log("KQADFAIL " + std::string(Sdk::Mediation::ErrorCodeName(error.code)) + "CODE" +
                       error.message);
}

void MaxManager::OnInterstitialDisplayed(const std::string&, const AdInfo&) {
    Product("ad_inter_show", {{"placement", interstitialPlacement}});
    Attribution("af_inters_displayed");
}

void MaxManager::OnInterstitialClicked(const std::string&, const AdInfo&) {
    Product("ad_inter_click", {{"placement", interstitialPlacement}});
}

void MaxManager::OnInterstitialHidden(const std::string&, const AdInfo&) {
    // Without an open show there is nothing to end; a repeated event must not tell AdManager of a
    // second close or count it twice.
    if (!isShowingInterstitial) return;
    std::function<void()> callback = EndInterstitialShow();
    Invoke("LoadInterstitial", 0.5f, [this] { LoadInterstitial(); });
    if (callback) callback();
    Tavoro::AdManager::Instance()->OnCloseInterstitialAd();
    Product("ad_inter_hide");
}

void MaxManager::OnInterstitialDisplayFailed(const std::string&, const ErrorInfo& error, const AdInfo&) {
    if (!isShowingInterstitial) return;
    std::function<void()> callback = EndInterstitialShow();
    // The reload is immediate here, without the half second that follows a closed ad, and
    // AdManager gets no close call. The callback still runs, so a flow that waits for the ad can
    // go on.
    LoadInterstitial();
    if (callback) callback();
    Product("ad_inter_show_fail", {{"placement", interstitialPlacement}, {"errormsg", ErrorMsg(error)}});
}

void MaxManager::OnInterstitialRevenuePaid(const std::string&, const AdInfo& info) {
    ReportRevenue(info, "Interstitial");
}

void MaxManager::LoadRewardedAd() {
    Engine::Debug::Log("LoadRewardedAd");
    if (!rewardedId.empty()) Mediation().LoadRewardedAd(rewardedId);
}

bool MaxManager::IsRewardedReady() const {
    return Sdk::Registry::MediationSdk().IsRewardedAdReady(rewardedId);
}

void MaxManager::ShowRewardedAd(const std::string& placement, std::function<void(bool)> complete,
                                std::function<void()> callback) {
    // Without a ready ad neither action is stored or run. A caller that has to react to this can
    // ask IsRewardedReady first.
    if (!Mediation().IsRewardedAdReady(rewardedId)) return;
    // A second tap while the first ad is on screen would pay twice.
    if (isShowingRewarded) {
        Engine::Debug::LogWarning("MaxManager - a rewarded ad is already on screen; '" + placement +
                                  "' is refused");
        return;
    }
    Attribution("af_rewarded_available");
    isShowingRewarded = true;
    Tavoro::AdManager::Instance()->IsShowingRewared = true;
    rewaredPlacement = placement;
    // A new show ends the wait for a late reward of the ad before it, so that old action is
    // dropped.
    lateRewardAction_ = nullptr;
    completeAction = std::move(complete);
    callbackAction = std::move(callback);
    Mediation().ShowRewardedAd(rewardedId, placement);
}

// Lowers both flags, drops the reward action and returns the callback for the handler to run.
// Whoever still needs completeAction must copy it before this call, as OnRewardedHidden does.
std::function<void()> MaxManager::EndRewardedShow() {
    isShowingRewarded = false;
    Tavoro::AdManager::Instance()->IsShowingRewared = false;
    completeAction = nullptr;
    return std::exchange(callbackAction, nullptr);
}

void MaxManager::OnRewardedLoaded(const std::string&, const AdInfo&) {
    rewardedRetryAttempt = DEFAULT_RETRY_ATTEMPT;
}

void MaxManager::OnRewardedLoadFailed(const std::string&, const ErrorInfo& error) {
    ++rewardedRetryAttempt;
    int delay = RetryDelaySeconds(rewardedRetryAttempt);
    Engine::Debug::Log("af_checking: call LoadRewardedAd before " + std::to_string(delay));
    Invoke("LoadRewardedAd", static_cast<float>(delay), [this] { LoadRewardedAd(); });
    // The placement is that of the latest show, since a load has none of its own.
    Product("ads_reward_load_fail", {{"placement", rewaredPlacement}, {"errormsg", ErrorMsg(error)}});
}

void MaxManager::OnRewardedDisplayed(const std::string&, const AdInfo&) {
    Product("ads_reward_show", {{"placement", rewaredPlacement}});
    Attribution("af_rewarded_ad_displayed");
}

void MaxManager::OnRewardedClicked(const std::string&, const AdInfo&) {
    Product("ads_reward_click", {{"placement", rewaredPlacement}});
}

// Pays at most once per show. During the show the action comes from completeAction, after the
// close from lateRewardAction_, and each is emptied as it is taken. A repeated event during the
// show therefore finds nothing to run, and one after the close returns early.
void MaxManager::OnRewardedReceived(const std::string&, const Sdk::Mediation::Reward&, const AdInfo&) {
    std::function<void(bool)> complete;
    if (isShowingRewarded)
        complete = std::exchange(completeAction, nullptr);
    else if (lateRewardAction_)
        complete = std::exchange(lateRewardAction_, nullptr);
    else
        return;
    if (complete) complete(true);
    Attribution("af_rewarded_ad_completed");
    Product("ads_reward_complete", {{"placement", rewaredPlacement}});
}

void MaxManager::OnRewardedHidden(const std::string&, const AdInfo&) {
    if (!isShowingRewarded) return;
    // The reward event can come after this one. If the reward has not been paid, its action is
    // kept for OnRewardedReceived; if it has, completeAction is already empty and so is what gets
    // kept.
    std::function<void(bool)> unpaid = completeAction;
    std::function<void()> callback = EndRewardedShow();
    // Set before the callback runs. A callback that opens another rewarded ad clears this field in
    // ShowRewardedAd, and assigning it later would bring the old action back.
    lateRewardAction_ = std::move(unpaid);
    Invoke("LoadRewardedAd", 0.5f, [this] { LoadRewardedAd(); });
    if (callback) callback();
}

void MaxManager::OnRewardedDisplayFailed(const std::string&, const ErrorInfo& error, const AdInfo&) {
    if (!isShowingRewarded) return;
    // No late action is kept here, so a reward event after a failed show finds both actions empty
    // and pays nothing.
    std::function<void()> callback = EndRewardedShow();
    LoadRewardedAd();
    if (callback) callback();
    Product("ads_reward_show_fail", {{"placement", rewaredPlacement}, {"errormsg", ErrorMsg(error)}});
}

void MaxManager::OnRewardedRevenuePaid(const std::string&, const AdInfo& info) {
    ReportRevenue(info, "Rewarded");
}

void MaxManager::CreateMRec() {
    if (mrecId.empty()) return;
    switch (mrecPosition) {
        case Tavoro::EMRecPosition::BottomCenter:
            Mediation().CreateMRec(mrecId, Sdk::Mediation::AdViewPosition::BottomCenter);
            break;
        case Tavoro::EMRecPosition::TopCenter: {
            float density = Mediation().ScreenDensity();
            // Divides pixels by the density to get the units CreateMRec takes. A screen 1080
            // pixels wide at density 3 gives x = 540 / 3 - 150 = 30 and y = 100 / 3, about 33.3.
            float x = static_cast<float>(Engine::Screen::Width() / 2) / density - 150.0f;
            float y = 100.0f / density;
            Mediation().CreateMRec(mrecId, x, y);
            break;
        }
        // Any other position creates no MRec at all, and nothing is logged.
        default:
            break;
    }
}

// The retry timer calls this and not CreateMRec, so a failed load asks for new content without
// creating the view again.
void MaxManager::LoadMREC() {
    if (!mrecId.empty()) Mediation().LoadMRec(mrecId);
}

void MaxManager::ShowMREC() {
    if (!mrecId.empty()) Mediation().ShowMRec(mrecId);
}

void MaxManager::HideMREC() {
    if (!mrecId.empty()) Mediation().HideMRec(mrecId);
}

void MaxManager::UPdateMRecPosition(Tavoro::EMRecPosition position) {
    // The cast needs both enums to give the same position the same number; a value added or moved
    // in one of them alone would send the ad to the wrong place.
    Mediation().UpdateMRecPosition(mrecId, static_cast<Sdk::Mediation::AdViewPosition>(position));
}

void MaxManager::OnMRecLoaded(const std::string&, const AdInfo&) {
    mrecRetryAttempt = DEFAULT_RETRY_ATTEMPT;
}

void MaxManager::OnMRecLoadFailed(const std::string&, const ErrorInfo&) {
    ++mrecRetryAttempt;
    Invoke("LoadMREC", static_cast<float>(RetryDelaySeconds(mrecRetryAttempt)), [this] { LoadMREC(); });
}

void MaxManager::OnMRecRevenuePaid(const std::string&, const AdInfo& info) {
    ReportRevenue(info, "MRec");
}

void MaxManager::OnGetRemoteConfig() {
    Tavoro::AdManager::Instance()->UpdateRemoteConfig(RemoteConfigMgr::Instance()->Data);
}

void MaxManager::UpdateAdConfig(const Tavoro::AdConfigData& adConfig) {
    // Nothing but the MRec id is taken from the config. AsyncInit sets this field from the
    // settings, so an update lasts only if it comes after that.
    mrecId = adConfig.mrecAdId;
}

void MaxManager::ReportRevenue(const AdInfo& info, const char* format) {
    // The revenue is passed on unconverted and labelled USD, so the SDK's figure has to be in
    // dollars already.
    Tavoro::TrackingManager::AnalyticsAdRevenue(Tavoro::EMediationType::ApplovinMax, info.networkName,
                                                info.adUnitIdentifier, format, info.placement, info.revenue,
                                                "USD");
}
