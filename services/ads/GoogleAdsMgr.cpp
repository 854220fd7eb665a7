/*
 * Loads and shows banner, interstitial, rewarded and rewarded interstitial ads through the ad kit.
 * OnInit takes the unit ids from the settings and Start initializes the SDK, whose answer begins
 * the first load of each format. A full-screen format then runs in a cycle: a flag guards the
 * request, the loaded ad gets its event handlers, and closing it asks for the next one. The
 * full-screen show methods share the stored caller actions, so a new show call can replace those
 * of an earlier one.
 */
#include "services/ads/GoogleAdsMgr.h"

#include "engine/base/Log.h"
#include "framework/popups/PopupInfo.h"
#include "framework/popups/UIManager.h"
#include "sdk/Registry.h"
#include "services/ads/AdSettings.h"
#include "services/ads/OnMainThread.h"
#include "services/ads/WaitingForGiftPopup.h"
#include "template/records/config/GameConst.h"

namespace {

using Sdk::AdKit::AdError;
using Sdk::AdKit::AdValue;
using Sdk::AdKit::FullScreenKind;

Sdk::AdKit::IAdKit& Kit() {
    return Sdk::Registry::AdKitSdk();
}

// A load can fail with a null ad and no error object, so the log text needs a fallback.
std::string Text(const std::optional<AdError>& error) {
    return error ? error->ToString() : "no ad";
}

// The log lines every full-screen ad object of this manager writes for its events.
template <typename F>
auto Handler(GoogleAdsMgr* self, F f) {
    // The handler receives the manager as its first argument, so the lambdas below need not
    // capture this.
    return Tavoro::Ads::OnMainThread(self, std::move(f));
}

// Adds handlers that do nothing but log, for the banner and the three full-screen formats alike.
// They capture kind by value, because the events fire after this call has returned and its
// argument is gone.
void LogEvents(GoogleAdsMgr* self, Sdk::AdKit::AdObjectEvents& events, const std::string& kind) {
    events.OnAdPaid.Add(Handler(self, [kind](GoogleAdsMgr&, const AdValue& value) {
        Engine::Debug::Log(Engine::Format(kind + " paid {0} {1}.", value.valueMicros, value.currencyCode));
    }));
    events.OnAdImpressionRecorded.Add(
        Handler(self, [kind](GoogleAdsMgr&) { Engine::Debug::Log(kind + " recorded an impression."); }));
    events.OnAdClicked.Add(
        Handler(self, [kind](GoogleAdsMgr&) { Engine::Debug::Log(kind + " was clicked."); }));
}

}  // namespace

void GoogleAdsMgr::OnInit() {
    std::shared_ptr<const Tavoro::AdSettings> settings = Tavoro::AdSettings::Load();
    // An id left empty here turns its format off without touching the others, as each load method
    // returns early on an empty id.
    bannerAdUnitId = settings->AndroidBannerAdID;
    interstitialAdUnitId_1 = settings->AndroidInterstittialAdID1;
    rewardedAdUnitId = settings->AndroidRewardedAdID;
    rewardedInterstitialAdUnitId = settings->AndroidRewardedInterstitialAdID;
}

void GoogleAdsMgr::Start() {
    Kit().Initialize(
        Handler(this, [](GoogleAdsMgr& m, const Sdk::AdKit::InitializationStatus&) { m.OnInitialized(); }));
    Kit().SetRaiseAdEventsOnMainThread(true);
}

void GoogleAdsMgr::OnInitialized() {
    LoadBannerAd();
    interstitialAdIdx = 0;
    LoadInterstitialAd();
    LoadRewardedAd();
    LoadRewardedInterstitialAd();
}

void GoogleAdsMgr::CreateBannerView() {
    Engine::Debug::Log("Creating banner view");
    // The old view is destroyed before its pointer is overwritten, since after that nothing here
    // could reach it to hide or destroy it.
    if (bannerView_) DestroyBannerView();
    // This return leaves bannerView_ null. LoadBannerAd and LoadCollapseBanner test the id before
    // they come here, which is why they can use the pointer afterward without a check.
    if (bannerAdUnitId.empty()) return;
    bannerView_ =
        Kit().CreateBannerView(bannerAdUnitId, Sdk::AdKit::AdSize::Banner(), Sdk::AdKit::AdPosition::Bottom);
    SubscribeBanner();
}

void GoogleAdsMgr::SubscribeBanner() {
    Sdk::AdKit::BannerView& view = *bannerView_;
    // The view's own event holds this handler, so a strong pointer would make a cycle and keep the
    // view alive after DestroyBannerView. If the view is gone when the handler runs, the log shows
    // an empty response.
    std::weak_ptr<Sdk::AdKit::BannerView> weak = bannerView_;
    view.OnBannerAdLoaded.Add(Handler(this, [weak](GoogleAdsMgr& m) {
        auto v = weak.lock();
        Engine::Debug::Log("Banner view loaded an ad with response : " +
                           (v ? v->GetResponseInfo().ToString() : std::string()));
        // Success and failure both have to lower the flag, or every later banner load would stop
        // at its guard.
        m.isRequestingBanner = false;
    }));
    view.OnBannerAdLoadFailed.Add(Handler(this, [](GoogleAdsMgr& m, const AdError& error) {
        Engine::Debug::LogError("Banner view failed to load an ad with error : " + error.ToString());
        m.isRequestingBanner = false;
    }));
    LogEvents(this, view, "Banner view");
    view.OnAdFullScreenContentOpened.Add(
        Handler(this, [](GoogleAdsMgr&) { Engine::Debug::Log("Banner view full screen content opened."); }));
    view.OnAdFullScreenContentClosed.Add(
        Handler(this, [](GoogleAdsMgr&) { Engine::Debug::Log("Banner view full screen content closed."); }));
}

void GoogleAdsMgr::LoadBannerAd() {
    if (bannerAdUnitId.empty() || isRequestingBanner) return;
    if (!bannerView_) CreateBannerView();
    Engine::Debug::Log("Loading banner ad.");
    // Raised before LoadAd: if an answer came during the call, setting the flag afterward would
    // leave it up with no request running.
    isRequestingBanner = true;
    bannerView_->LoadAd(Sdk::AdKit::AdRequest{});
}

// Follows the same guard and flag as LoadBannerAd, but asks for a collapsible banner through the
// request extras. The Show call at the end also brings back a view that HideBanner had hidden.
void GoogleAdsMgr::LoadCollapseBanner() {
    if (bannerAdUnitId.empty() || isRequestingBanner) return;
    if (!bannerView_) CreateBannerView();
    Sdk::AdKit::AdRequest request;
    request.extras["collapsible"] = "bottom";
    Engine::Debug::Log("Loading banner ad.");
    isRequestingBanner = true;
    bannerView_->LoadAd(request);
    bannerView_->Show();
}

// An existing view is shown without a new request; without one, LoadBannerAd creates the view and
// requests its first ad.
void GoogleAdsMgr::ShowBanner() {
    if (bannerView_)
        bannerView_->Show();
    else
        LoadBannerAd();
}

void GoogleAdsMgr::HideBanner() {
    if (bannerView_) bannerView_->Hide();
}

void GoogleAdsMgr::DestroyBannerView() {
    Engine::Debug::Log("Destroying banner view.");
    if (!bannerView_) return;
    bannerView_->Destroy();
    // The null pointer is what makes the next banner load create a new view; a second destroy call
    // only logs.
    bannerView_.reset();
}

void GoogleAdsMgr::LoadInterstitialAd() {
    // An ad on screen blocks the load too, because the lines below destroy the held ad, which
    // would be the one being shown.
    if (interstitialAdUnitId_1.empty() || isRequestingInterstitial || isShowingInterstitial) return;
    if (interstitialAd_) {
        interstitialAd_->Destroy();
        interstitialAd_.reset();
    }
    Engine::Debug::Log("Loading the interstitial ad.");
    isRequestingInterstitial = true;
    // Index 0 takes the first id, 1 the second and anything else the third. OnInterstitialLoaded
    // moves the index on after a failure and then calls this method again.
    const std::string& id = interstitialAdIdx == 0   ? interstitialAdUnitId_1
                            : interstitialAdIdx == 1 ? interstitialAdUnitId_2
                                                     : interstitialAdUnitId_3;
    Kit().LoadFullScreenAd(FullScreenKind::Interstitial, id, {},
                           Handler(this, [](GoogleAdsMgr& m, const AdPtr& ad, const LoadError& error) {
                               m.OnInterstitialLoaded(ad, error);
                           }));
}

void GoogleAdsMgr::OnInterstitialLoaded(const AdPtr& ad, const LoadError& error) {
    // Has to come down before the retry below, or LoadInterstitialAd would return at its guard and
    // the round would stop.
    isRequestingInterstitial = false;
    if (!ad || error) {
        Engine::Debug::LogError("interstitial ad failed to load an ad with error : " + Text(error));
        ++interstitialAdIdx;
        // A failure at index 0 makes it 1 and requests the second id at once. A failure at index 2
        // makes it 3, so no further request is made and EndLoadInterstitial sets the index back to
        // 0.
        if (interstitialAdIdx <= 2) {
            LoadInterstitialAd();
            return;
        }
    } else {
        Engine::Debug::Log("Interstitial ad loaded with response : " + ad->GetResponseInfo().ToString());
        interstitialAd_ = ad;
        SubscribeInterstitial();
    }
    EndLoadInterstitial();
}

// Closes a round of tries, after a success or after the last id failed, so that the next round
// begins with the first id.
void GoogleAdsMgr::EndLoadInterstitial() {
    isRequestingInterstitial = false;
    interstitialAdIdx = 0;
}

void GoogleAdsMgr::SubscribeInterstitial() {
    auto& e = *interstitialAd_;
    LogEvents(this, e, "Interstitial ad");
    e.OnAdFullScreenContentOpened.Add(Handler(this, [](GoogleAdsMgr& m) {
        // The flag follows the SDK's opened event and not the Show call, so it stays down for an
        // ad that never opens.
        m.isShowingInterstitial = true;
        Engine::Debug::Log("Interstitial ad full screen content opened.");
    }));
    e.OnAdFullScreenContentClosed.Add(Handler(this, [](GoogleAdsMgr& m) {
        m.isShowingInterstitial = false;
        Engine::Debug::Log("Interstitial ad full screen content closed.");
        // The field is emptied before the call, so the callback runs once, and a new callback that
        // it stores for a further show is not wiped.
        if (auto callback = std::exchange(m.callbackAction, nullptr)) callback();
        // Passes the guard because the showing flag was lowered above; the load also destroys the
        // ad that was just used.
        m.LoadInterstitialAd();
    }));
    e.OnAdFullScreenContentFailed.Add(Handler(this, [](GoogleAdsMgr& m, const AdError& error) {
        Engine::Debug::LogError("Interstitial ad failed to open full screen content with error : " +
                                error.ToString());
        m.LoadInterstitialAd();
    }));
}

void GoogleAdsMgr::ShowInterstitialAd(const std::string&, std::function<void()> callback) {
    callbackAction = std::move(callback);
    if (isRequestingInterstitial || isShowingInterstitial) return;
    // Holding an ad is not enough, since CanShowAd can refuse one that was loaded earlier.
    if (!interstitialAd_ || !interstitialAd_->CanShowAd()) {
        Engine::Debug::LogError("Interstitial ad is not ready yet.");
        return;
    }
    Engine::Debug::Log("Showing interstitial ad.");
    interstitialAd_->Show();
}

void GoogleAdsMgr::LoadRewardedAd() {
    if (rewardedAdUnitId.empty() || isRequestingRewared || isShowingRewared) return;
    isRequestingRewared = true;
    if (rewardedAd_) {
        rewardedAd_->Destroy();
        rewardedAd_.reset();
    }
    Engine::Debug::Log("Loading the rewarded ad.");
    Kit().LoadFullScreenAd(FullScreenKind::Rewarded, rewardedAdUnitId, {},
                           Handler(this, [](GoogleAdsMgr& m, const AdPtr& ad, const LoadError& error) {
                               m.OnRewardedLoaded(ad, error);
                           }));
}

void GoogleAdsMgr::OnRewardedLoaded(const AdPtr& ad, const LoadError& error) {
    isRequestingRewared = false;
    // A failed load is not retried here. LoadRewardedAd had already dropped the previous ad, so
    // rewardedAd_ stays null until something, such as the next ShowRewardedAd call, requests
    // another.
    if (!ad || error) {
        Engine::Debug::LogError("Rewarded ad failed to load an ad with error : " + Text(error));
        return;
    }
    Engine::Debug::Log("Rewarded ad loaded with response : " + ad->GetResponseInfo().ToString());
    rewardedAd_ = ad;
    SubscribeRewarded();
}

void GoogleAdsMgr::SubscribeRewarded() {
    auto& e = *rewardedAd_;
    LogEvents(this, e, "Rewarded ad");
    e.OnAdFullScreenContentOpened.Add(Handler(this, [](GoogleAdsMgr& m) {
        Engine::Debug::Log("Rewarded ad full screen content opened.");
        m.isShowingRewared = true;
    }));
    e.OnAdFullScreenContentClosed.Add(Handler(this, [](GoogleAdsMgr& m) {
        Engine::Debug::Log("Rewarded ad full screen content closed.");
        // Lowered before the load below, which returns early while an ad counts as showing.
        m.isShowingRewared = false;
        m.LoadRewardedAd();
        if (m.callbackAction) m.callbackAction();
    }));
    e.OnAdFullScreenContentFailed.Add(Handler(this, [](GoogleAdsMgr& m, const AdError& error) {
        Engine::Debug::LogError("Rewarded ad failed to open full screen content with error : " +
                                error.ToString());
        m.LoadRewardedAd();
    }));
}

void GoogleAdsMgr::ShowRewardedAd(const std::string&, std::function<void(bool)> complete,
                                  std::function<void()> callback) {
    // Refusing before the actions are stored keeps a second tap from replacing the actions of the
    // ad on screen.
    if (isRequestingRewared || isShowingRewared) return;
    completeAction = std::move(complete);
    callbackAction = std::move(callback);
    if (rewardedAd_ && rewardedAd_->CanShowAd()) {
        // Reward and closing are separate events: this handler runs completeAction, the closed
        // handler runs callbackAction. A user who closes the ad without earning the reward
        // therefore sets off the callback alone.
        rewardedAd_->Show(Handler(this, [](GoogleAdsMgr& m, const Sdk::AdKit::Reward& reward) {
            Engine::Debug::Log(Engine::Format("Rewarded ad rewarded the user. Type: {0}, amount: {1}.",
                                              reward.type, reward.amount));
            if (m.completeAction) m.completeAction(true);
        }));
        return;
    }
    // With nothing to show, a new ad is requested and the waiting popup is given both actions. The
    // fields keep their values, as OpenWaitingPopup takes them by const reference.
    LoadRewardedAd();
    OpenWaitingPopup(completeAction, callbackAction);
}

void GoogleAdsMgr::LoadRewardedInterstitialAd() {
    if (rewardedInterstitialAdUnitId.empty() || isRequestingRewardedInterstitial ||
        isShowingRewardedInterstitial)
        return;
    // The guard has ruled out an ad on screen, so the held one can be destroyed to make room for
    // its successor.
    if (rewardedInterstitialAd_) {
        rewardedInterstitialAd_->Destroy();
        rewardedInterstitialAd_.reset();
    }
    isRequestingRewardedInterstitial = true;
    Engine::Debug::Log("Loading the rewarded interstitial ad.");
    Kit().LoadFullScreenAd(FullScreenKind::RewardedInterstitial, rewardedInterstitialAdUnitId, {},
                           Handler(this, [](GoogleAdsMgr& m, const AdPtr& ad, const LoadError& error) {
                               m.OnRewardedInterstitialLoaded(ad, error);
                           }));
}

void GoogleAdsMgr::OnRewardedInterstitialLoaded(const AdPtr& ad, const LoadError& error) {
    isRequestingRewardedInterstitial = false;
    if (!ad || error) {
        // As with the rewarded ad there is no retry timer; the pointer stays null, and the next
        // show call starts a load and opens the waiting popup.
        Engine::Debug::LogError("rewarded interstitial ad failed to load an ad with error : " + Text(error));
        return;
    }
    Engine::Debug::Log("Rewarded interstitial ad loaded with response : " + ad->GetResponseInfo().ToString());
    rewardedInterstitialAd_ = ad;
    SubscribeRewardedInterstitial();
}

void GoogleAdsMgr::SubscribeRewardedInterstitial() {
    auto& e = *rewardedInterstitialAd_;
    LogEvents(this, e, "Rewarded interstitial ad");
    e.OnAdFullScreenContentOpened.Add(Handler(this, [](GoogleAdsMgr& m) {
        Engine::Debug::Log("Rewarded interstitial ad full screen content opened.");
        m.isShowingRewardedInterstitial = true;
    }));
    e.OnAdFullScreenContentClosed.Add(Handler(this, [](GoogleAdsMgr& m) {
        Engine::Debug::Log("Rewarded interstitial ad full screen content closed.");
        m.isShowingRewardedInterstitial = false;
        m.LoadRewardedInterstitialAd();
    }));
    e.OnAdFullScreenContentFailed.Add(Handler(this, [](GoogleAdsMgr& m, const AdError& error) {
        Engine::Debug::LogError("Rewarded interstitial ad failed to open full screen content with error : " +
                                error.ToString());
        m.LoadRewardedInterstitialAd();
    }));
}

void GoogleAdsMgr::ShowRewardedInterstitialAd(const std::string&, std::function<void(bool)> complete,
                                              std::function<void()> callback) {
    // Without a unit id the call ends here, before a waiting popup could open for an ad that no
    // load will bring.
    if (rewardedInterstitialAdUnitId.empty() || isRequestingRewardedInterstitial ||
        isShowingRewardedInterstitial)
        return;
    completeAction = std::move(complete);
    callbackAction = std::move(callback);
    if (rewardedInterstitialAd_ && rewardedInterstitialAd_->CanShowAd()) {
        rewardedInterstitialAd_->Show(Handler(this, [](GoogleAdsMgr& m, const Sdk::AdKit::Reward& reward) {
            if (m.completeAction) m.completeAction(true);
            Engine::Debug::Log(
                Engine::Format("Rewarded interstitial ad rewarded the user. Type: {0}, amount: {1}.",
                               reward.type, reward.amount));
        }));
        return;
    }
    LoadRewardedInterstitialAd();
    OpenWaitingPopup(completeAction, callbackAction);
}

void GoogleAdsMgr::OpenWaitingPopup(const std::function<void(bool)>& complete,
                                    const std::function<void()>& callback) {
    PopupInfo info;
    // An empty action is left out, so the popup meets a missing key and not a function that would
    // throw when called.
    if (complete) info.Add(WaitingForGiftPopup::COMPLETE_KEY, complete);
    if (callback) info.Add(WaitingForGiftPopup::CALLBACK_KEY, callback);
    UIManager::Instance()->ShowPopup(GameConst::Popup::WAIT_FOR_GIFT, std::move(info));
}

bool GoogleAdsMgr::IsRewardedInterstitialReady() const {
    // The pointer is null while a load runs and after one fails, so it is tested before the ad is
    // asked.
    return rewardedInterstitialAd_ && rewardedInterstitialAd_->CanShowAd();
}
