#pragma once

#include <atomic>
#include <memory>

#include "sdk/adkit/AdKit.h"
#include "sdk/core/AdScript.h"
#include "sdk/core/Dispatcher.h"

namespace Sdk::AdKit {

// How the consent API answers: an error from the information update, a form that is needed (and
// whether showing it fails), and the delay of each answer.
struct ConsentScript {
    std::optional<FormError> updateError;
    bool formRequired = false;
    std::optional<FormError> formError;
    int delayMs = 200;
};

// The local second ad SDK. Loads answer per the unit's script; a loaded full-screen ad can be
// shown once; shows go through the shared overlay timeline. Ad objects handed out may outlive
// the SDK: once it is gone they do nothing.
class LocalAdKit final : public IAdKit {
public:
    static constexpr int NoFillCode = 3;
    static constexpr int ShowFailedCode = 1;
    static constexpr int InvalidRequestCode = 1;

    LocalAdKit();
    ~LocalAdKit() override;

    AdScriptBook& Scripts();
    // A test's delivery; Inline stays pinned whatever the main-thread switch says.
    void SetDelivery(Delivery delivery);
    Delivery delivery() const;
    void SetInitDelayMs(int ms) { initDelayMs_ = ms; }
    void ScriptConsent(ConsentScript script);
    // What the platform layer calls when the application goes to the background or comes back.
    void NotifyAppState(AppState state);
    bool WaitIdle(std::chrono::milliseconds timeout);
    void Shutdown();

    void Initialize(std::function<void(InitializationStatus)> done) override;
    void SetRaiseAdEventsOnMainThread(bool on) override;
    void SetIosAppPauseOnBackground(bool on) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size,
                                                 AdPosition position) override;
    void LoadFullScreenAd(FullScreenKind kind, const std::string& unitId, const AdRequest& request,
                          FullScreenLoadCallback done) override;
    void LoadNativeAd(const std::string& unitId, const AdRequest& request, NativeLoadCallback done) override;
    Event<AppState>& AppStateChanged() override { return appState_; }
    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, FormCallback done) override;
    void LoadAndShowConsentFormIfRequired(FormCallback done) override;
    ConsentStatus GetConsentStatus() const override { return consentStatus_.load(); }
    bool CanRequestAds() const override;
    Journal& journal() override;

    struct Core;

private:
    std::shared_ptr<Core> core_;
    Event<AppState> appState_{"AppStateChanged"};
    std::atomic<int> initDelayMs_{300};
    std::atomic<ConsentStatus> consentStatus_{ConsentStatus::Unknown};
};

std::string_view FullScreenKindName(FullScreenKind kind);

}  // namespace Sdk::AdKit
