/*
 * Runs one app-open ad through a cycle of load, show and reload, driven by the app returning to
 * the foreground. OnAppStateChanged applies the pause and capping checks, ShowAd applies the rest
 * and either shows the held ad or starts a load, and the closed and failed handlers start the next
 * load. isRequesting keeps loads from overlapping, while the facade's IsShowingAOA tells other
 * code that this ad has the screen.
 */
#include "services/ads/OpenAdManager.h"

#include "engine/base/Log.h"
#include "engine/time/Clock.h"
#include "sdk/Registry.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdSettings.h"
#include "services/ads/OnMainThread.h"
#include "services/remoteconfig/RemoteConfigMgr.h"

namespace Tavoro {
namespace {

Sdk::AdKit::IAdKit& Kit() {
    return Sdk::Registry::AdKitSdk();
}

}  // namespace

void OpenAdManager::OnInit() {
    Kit().SetRaiseAdEventsOnMainThread(true);
    Kit().SetIosAppPauseOnBackground(true);
    std::shared_ptr<const AdSettings> settings = AdSettings::Load();
    // OnInit may run again without adding a second handler, which would handle each return to the
    // foreground twice.
    if (!subscribed_) {
        subscribed_ = true;
        Kit().AppStateChanged().Add(Ads::OnMainThread(
            this, [](OpenAdManager& m, const Sdk::AdKit::AppState& state) { m.OnAppStateChanged(state); }));
    }
    adUnitId_1 = settings->AndroidAdIDTier1;
    isFirstTime = false;
    Engine::Debug::Log("OpenAdManager OnInit adUnitId_1");
}

void OpenAdManager::Start() {
    adIndex = 0;
}

void OpenAdManager::OnAppStateChanged(Sdk::AdKit::AppState state) {
    if (state != Sdk::AdKit::AppState::Foreground) return;
    if (AdManager::pauseInGame()) return;
    int capping = RemoteConfigMgr::Instance()->Data.openAdCappingTime;
    // The comparison is strict: with a capping of 30 and a last show at 12:00:00, a return at
    // 12:00:30 shows nothing and one at 12:00:31 goes on to ShowAd.
    if (lastTimeShow_.AddSeconds(capping) < Engine::Clock::Now()) ShowAd();
}

void OpenAdManager::ShowAd() {
    if (!RemoteConfigMgr::Instance()->Data.openAdOnOff) return;
    Engine::Debug::Log("App open ad ShowAd");
    AdManager* facade = AdManager::Instance();
    if (AdManager::HasJustShowAds() || facade->IsShowingInterstitial || facade->IsShowingRewared) return;
    if (isRequesting || isShowingAd) return;
    // Without a showable ad this call only starts a load, so the player sees an ad at a later call
    // at the earliest. A held ad that can no longer be shown is destroyed by LoadAd.
    if (!ad_ || !ad_->CanShowAd()) {
        LoadAd();
        Engine::Debug::LogWarning("App open ad is not ready yet.");
        return;
    }
    Engine::Debug::Log("Showing app open ad.");
    // Set before Show because a failure raised on the main thread runs its handler at once;
    // setting the flag afterwards would undo that handler's reset and leave the flag stuck.
    facade->IsShowingAOA = true;
    ad_->Show();
    // Capping counts from the call to Show, not from the close, and an ad that then fails to open
    // uses up the interval too.
    lastTimeShow_ = Engine::Clock::Now();
}

void OpenAdManager::LoadAd() {
    if (isRequesting) return;
    if (ad_) DestroyAd();
    Engine::Debug::Log("Loading app open ad.");
    currentAdsId = adUnitId_1;
    // Must precede the request: a completion delivered at once clears the flag, and setting it
    // later would block every following load.
    isRequesting = true;
    Kit().LoadFullScreenAd(
        Sdk::AdKit::FullScreenKind::AppOpen, adUnitId_1, {},
        Ads::OnMainThread(
            this, [](OpenAdManager& m, const std::shared_ptr<Sdk::AdKit::FullScreenAd>& ad,
                     const std::optional<Sdk::AdKit::AdError>& error) { m.OnLoadAdComplete(ad, error); }));
}

void OpenAdManager::DestroyAd() {
    Engine::Debug::Log("Destroying app open ad.");
    if (ad_) {
        ad_->Destroy();
        ad_.reset();
    }
    SetLoadedStatus(false);
}

void OpenAdManager::OnLoadAdComplete(const std::shared_ptr<Sdk::AdKit::FullScreenAd>& ad,
                                     const std::optional<Sdk::AdKit::AdError>& error) {
    // Cleared first so that success, error and a null ad all allow another load. Both failures
    // leave no ad held, and the next ShowAd that passes its checks requests one.
    isRequesting = false;
    if (error) {
        Engine::Debug::LogError(std::string("App open ad failed to load an ad") +
                                " with error : " + error->ToString());
        ++adIndex;
        return;
    }
    if (!ad) {
        Engine::Debug::LogError(
            "Unexpected error: App open ad load event fired with  null ad and null error.");
        ++adIndex;
        return;
    }
    Engine::Debug::Log("App open ad loaded with response : " + ad->GetResponseInfo().ToString());
    ad_ = ad;
    expireTime = Engine::Clock::Now().AddSeconds(TIMEOUT_HOURS * 3600.0);
    SubscribeAd();
    SetLoadedStatus(true);
    adIndex = 0;
}

// The handlers belong to the ad object, not to this manager, so each newly loaded ad needs them
// added again.
void OpenAdManager::SubscribeAd() {
    auto& e = *ad_;
    e.OnAdPaid.Add(Ads::OnMainThread(this, [](OpenAdManager&, const Sdk::AdKit::AdValue& value) {
        Engine::Debug::Log(
            Engine::Format("App open ad paid {0} {1}.", value.valueMicros, value.currencyCode));
    }));
    e.OnAdImpressionRecorded.Add(Ads::OnMainThread(
        this, [](OpenAdManager&) { Engine::Debug::Log("App open ad recorded an impression."); }));
    e.OnAdClicked.Add(
        Ads::OnMainThread(this, [](OpenAdManager&) { Engine::Debug::Log("App open ad was clicked."); }));
    e.OnAdFullScreenContentOpened.Add(Ads::OnMainThread(this, [](OpenAdManager& m) {
        Engine::Debug::Log("App open ad full screen content opened.");
        m.isShowingAd = true;
        // The status object marks an ad that is waiting, so it goes off as soon as the ad opens,
        // although ad_ is held until the next load.
        m.SetLoadedStatus(false);
    }));
    e.OnAdFullScreenContentClosed.Add(Ads::OnMainThread(this, [](OpenAdManager& m) {
        Engine::Debug::Log("App open ad full screen content closed.");
        m.isShowingAd = false;
        AdManager::Instance()->IsShowingAOA = false;
        m.LoadAd();
    }));
    e.OnAdFullScreenContentFailed.Add(
        Ads::OnMainThread(this, [](OpenAdManager& m, const Sdk::AdKit::AdError& error) {
            Engine::Debug::LogError("App open ad failed to open full screen content with error : " +
                                    error.ToString());
            // An ad that fails to open gets the same cleanup as a closed one; otherwise
            // IsShowingAOA would stay set.
            m.isShowingAd = false;
            AdManager::Instance()->IsShowingAOA = false;
            m.LoadAd();
        }));
}

// Resets the bookkeeping only: a request already sent is not cancelled, and its completion is
// still handled.
void OpenAdManager::EndLoadAd() {
    isRequesting = false;
    adIndex = 0;
}

void OpenAdManager::LogResponseInfo() const {
    if (ad_) Engine::Debug::Log(ad_->GetResponseInfo().ToString());
}

void OpenAdManager::ReloadAd() {
    StartCoroutine(ReloadAfterWait(this));
}

Engine::Routine OpenAdManager::ReloadAfterWait(OpenAdManager* self) {
    co_await Engine::WaitForSeconds{60.0f};
    self->adIndex = 0;
    // If a request is running after the 60 seconds, LoadAd returns without effect; otherwise it
    // replaces any ad still held.
    self->LoadAd();
}

void OpenAdManager::SetLoadedStatus(bool shown) {
    if (Engine::GameObject* status = AdLoadedStatus.Get()) status->SetActive(shown);
}

}  // namespace Tavoro
