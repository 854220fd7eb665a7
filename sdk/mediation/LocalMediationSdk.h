/*
 * Declares a local implementation of the mediation interface that keeps its ad units in memory and
 * sends its work through one dispatcher. Interstitial and rewarded units are tracked by a
 * load-and-show state, while banners and medium rectangles are tracked by separate loaded and
 * visible flags. Public calls name a unit by id, and the private helpers take a format that picks
 * the map holding it. Simple settings are atomics, while the maps are plain containers that sit
 * beside a mutex. The dispatcher also supplies the journal, the delivery mode and the idle wait,
 * so a test can drive the SDK and then inspect it.
 */
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "sdk/core/AdScript.h"
#include "sdk/core/Dispatcher.h"
#include "sdk/mediation/MediationSdk.h"

namespace Sdk::Mediation {

// The local ad-mediation SDK. Loads answer per the unit's script (fill, fail with a code, or
// never); a loaded full-screen ad stays ready until shown; a show is displayed, pays, rewards
// (rewarded ads) and is hidden, or fails to display. Events are raised on its own thread unless
// the delivery says otherwise.
class LocalMediationSdk final : public IMediationSdk {
public:
    LocalMediationSdk();
    ~LocalMediationSdk() override;

    // Returns the SDK's own book by reference, so a change made through it alters scripts_
    // directly. No lock is taken here.
    AdScriptBook& Scripts() { return scripts_; }
    void SetDelivery(Delivery delivery) { dispatcher_.SetDelivery(delivery); }
    Delivery delivery() const { return dispatcher_.delivery(); }
    void SetInitDelayMs(int ms) { initDelayMs_ = ms; }
    void SetGeography(ConsentGeography geography) { geography_ = geography; }
    void SetScreenDensity(float density) { density_ = density; }
    // Raises Clicked for the unit, as a tap on the ad on screen would.
    void Click(const std::string& unitId);

    // What a test can see of a banner or medium rectangle. The two flags are independent: a view
    // can be loaded while hidden, or asked to show before its ad has arrived.
    struct ViewState {
        bool visible = false;
        bool loaded = false;
        // Text instead of AdViewPosition, because a medium rectangle can also be placed at x and y
        // coordinates, which the enum cannot express.
        std::string position;
        std::map<std::string, std::string> extras;
        Engine::Color background = Engine::Color::Clear();
    };
    // The state comes back by value, so the caller holds a snapshot that later loads, shows or
    // hides do not change. Ask again to see progress.
    std::optional<ViewState> Banner(const std::string& unitId) const;
    std::optional<ViewState> MRec(const std::string& unitId) const;

    bool WaitIdle(std::chrono::milliseconds timeout) { return dispatcher_.WaitIdle(timeout); }
    void Shutdown() { dispatcher_.Shutdown(); }

    Event<SdkConfiguration>& SdkInitialized() override { return sdkInitialized_; }
    AdEvents& BannerEvents() override { return bannerEvents_; }
    AdEvents& InterstitialEvents() override { return interstitialEvents_; }
    AdEvents& RewardedEvents() override { return rewardedEvents_; }
    AdEvents& MRecEvents() override { return mrecEvents_; }

    void SetExtraParameter(const std::string& key, const std::string& value) override;
    void SetSdkKey(const std::string& key) override;
    void InitializeSdk() override;
    // Reads an atomic without taking mutex_, so it can be polled from another thread while
    // start-up is still under way.
    bool IsInitialized() const override { return initialized_.load(); }

    void CreateBanner(const std::string& unitId, AdViewPosition position) override;
    void SetBannerExtraParameter(const std::string& unitId, const std::string& key,
                                 const std::string& value) override;
    void SetBannerBackgroundColor(const std::string& unitId, Engine::Color color) override;
    void ShowBanner(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;
    void DestroyBanner(const std::string& unitId) override;

    void LoadInterstitial(const std::string& unitId) override;
    bool IsInterstitialReady(const std::string& unitId) const override;
    void ShowInterstitial(const std::string& unitId, const std::string& placement) override;

    void LoadRewardedAd(const std::string& unitId) override;
    bool IsRewardedAdReady(const std::string& unitId) const override;
    void ShowRewardedAd(const std::string& unitId, const std::string& placement) override;

    void CreateMRec(const std::string& unitId, AdViewPosition position) override;
    void CreateMRec(const std::string& unitId, float x, float y) override;
    void LoadMRec(const std::string& unitId) override;
    void ShowMRec(const std::string& unitId) override;
    void HideMRec(const std::string& unitId) override;
    void UpdateMRecPosition(const std::string& unitId, AdViewPosition position) override;

    float ScreenDensity() const override { return density_.load(); }

    void SetConsentFlowEnabled(bool enabled) override;
    bool HasUserConsent() const override { return consent_.load(); }
    void ShowPrivacyOptionsForm(std::function<void(std::optional<ErrorInfo>)> done) override;
    ConsentGeography Geography() const override { return geography_.load(); }

    Journal& journal() override { return dispatcher_.journal(); }

private:
    enum class Format { Banner, Interstitial, Rewarded, MRec };
    enum class UnitState { Idle, Loading, Ready, Showing };
    // One interstitial or rewarded unit. A new entry starts Idle, so it does not count as Ready
    // merely because it exists in the map.
    struct FullUnit {
        UnitState state = UnitState::Idle;
        uint64_t attempt = 0;
    };
    // Needs no UnitState, since a view stays on screen instead of being used up by one show; the
    // flags in ViewState carry its progress.
    struct ViewUnit {
        ViewState state;
        uint64_t attempt = 0;
    };

    AdEvents& EventsOf(Format format);
    AdInfo Info(Format format, const std::string& unitId, const std::string& placement) const;
    // Anything but Rewarded falls through to the interstitial map, so Banner or MRec passed here
    // would silently reach the wrong units. The result is a reference to the live map, and no lock
    // is taken.
    std::map<std::string, FullUnit>& FullUnits(Format format) {
        return format == Format::Rewarded ? rewarded_ : interstitials_;
    }
    // The counterpart for views: MRec gets its own map and every other format gets the banners.
    // Pass Banner or MRec only.
    std::map<std::string, ViewUnit>& ViewUnits(Format format) {
        return format == Format::MRec ? mrecs_ : banners_;
    }

    void LoadFull(Format format, const std::string& unitId);
    bool IsReady(Format format, const std::string& unitId) const;
    void ShowFull(Format format, const std::string& unitId, const std::string& placement);
    void CreateView(Format format, const std::string& unitId, std::string position);
    void LoadView(Format format, const std::string& unitId, uint64_t attempt);
    void SetViewVisible(Format format, const std::string& unitId, bool visible);
    void UpdateStrip(Format format, const std::string& unitId);
    void FinishInit();

    // Mutable so that const queries such as IsReady and Banner can lock it too.
    mutable std::mutex mutex_;
    AdScriptBook scripts_;
    Event<SdkConfiguration> sdkInitialized_{"SdkInitialized"};
    AdEvents bannerEvents_, interstitialEvents_, rewardedEvents_, mrecEvents_;
    // Separate maps per format, so the same unit id used for an interstitial and a rewarded ad
    // gives two unrelated entries.
    std::map<std::string, FullUnit> interstitials_, rewarded_;
    std::map<std::string, ViewUnit> banners_, mrecs_;
    // One flag for both full-screen formats, not one per unit. It is a plain bool, so unlike the
    // atomics below it needs outside locking when threads share it.
    bool fullScreenOnScreen_ = false;
    // Kept apart from initialized_ because start-up takes time: having begun and having finished
    // are different states, and IsInitialized reports the second.
    std::atomic<bool> initStarted_{false};
    std::atomic<bool> initialized_{false};
    std::atomic<bool> consentFlow_{false};
    // Starts false, so HasUserConsent answers no until consent has been stored.
    std::atomic<bool> consent_{false};
    std::atomic<int> initDelayMs_{400};
    std::atomic<ConsentGeography> geography_{ConsentGeography::Other};
    std::atomic<float> density_{1.0f};
    // Keep this member last. Members are destroyed in reverse order, so the dispatcher goes first,
    // while the maps, events and mutex that its callbacks may use still exist.
    Dispatcher dispatcher_;
};

}  // namespace Sdk::Mediation
