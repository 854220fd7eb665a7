/*
 * Plays an ad SDK locally: scripts decide whether each load fills, fails or stays silent, and how
 * each show goes. Calls are recorded in a journal through one dispatcher, which later raises the
 * events on its worker thread, on the main thread or inline. The kit owns the shared Core, while
 * banners and full-screen ads hold it weakly and fall silent once it is gone. Banners draw strips
 * on the shared overlay; full-screen ads and the consent form run through FullScreenShow. A
 * consent request sets the status that decides whether the form appears and whether ads may be
 * requested.
 */
#include "sdk/adkit/LocalAdKit.h"

#include <mutex>

#include "sdk/core/AdOverlay.h"
#include "sdk/core/FullScreenShow.h"

namespace Sdk::AdKit {

// State shared by the kit and the ads it hands out. The dispatcher is declared first and would
// therefore be destroyed last, after the scripts and mutex its tasks use, so the destructor stops
// it before any member goes.
struct LocalAdKit::Core {
    Dispatcher dispatcher{"adkit", Delivery::Worker};
    AdScriptBook scripts;
    std::mutex mutex;
    // True from an accepted full-screen show until its ended hook; it keeps two full-screen ads
    // from overlapping. Guarded by `mutex`.
    bool fullScreenOnScreen = false;
    // Set when inline delivery was chosen through SetDelivery; SetRaiseAdEventsOnMainThread then
    // leaves the delivery alone.
    bool pinnedInline = false;
    ConsentScript consent;
    // Source of banner serial numbers, which make each view's overlay key unique even when views
    // share a unit id.
    std::atomic<int> nextView{0};
    ~Core() { dispatcher.Shutdown(); }
};

namespace {

using Core = LocalAdKit::Core;
constexpr const char* kSdk = "adkit";

// The switch has no default, so a compiler can warn about a kind added later; the final return
// only serves values outside the enum.
AdKind OverlayKind(FullScreenKind kind) {
    switch (kind) {
        case FullScreenKind::Interstitial:
            return AdKind::Interstitial;
        case FullScreenKind::Rewarded:
            return AdKind::Rewarded;
        case FullScreenKind::RewardedInterstitial:
            return AdKind::RewardedInterstitial;
        case FullScreenKind::AppOpen:
            return AdKind::AppOpen;
    }
    return AdKind::Interstitial;
}

bool Rewarded(FullScreenKind kind) {
    return kind == FullScreenKind::Rewarded || kind == FullScreenKind::RewardedInterstitial;
}

// A script without its own error code is reported as no fill.
AdError LoadError(const LoadScript& script) {
    return AdError{script.errorCode.value_or(LocalAdKit::NoFillCode), "local.adkit", script.message};
}

ResponseInfo Response(const std::string& unitId, const ShowScript& show) {
    return ResponseInfo{"local-" + unitId, show.network};
}

// A request without a unit id fails at once, as the real SDK rejects it.
LoadScript EmptyUnit() {
    LoadScript s = LoadScript::Failed(0, LocalAdKit::InvalidRequestCode);
    s.message = "Invalid request: the ad unit id is empty";
    return s;
}

// Converts revenue to millionths. The cast truncates, so 0.5 is added first to round non-negative
// amounts: 0.0000126 becomes 12.6, then 13.1, then 13 rather than 12.
long long Micros(double revenue) {
    return static_cast<long long>(revenue * 1e6 + 0.5);
}

// A banner whose loads are answered later from the dispatcher. It must be owned by a shared_ptr,
// since its callbacks hold it through weak_from_this and do nothing once it is gone. `mutex_` is
// released before the overlay is updated or an event is raised, so a handler may call back into
// the view.
class LocalBannerView final : public BannerView, public std::enable_shared_from_this<LocalBannerView> {
public:
    LocalBannerView(std::weak_ptr<Core> core, std::string unitId, AdPosition position, int serial)
        : core_(std::move(core)),
          unitId_(std::move(unitId)),
          position_(position),
          key_(std::string(kSdk) + ":banner:" + std::to_string(serial)) {}
    // Takes the strip down even if the owner never called Destroy.
    ~LocalBannerView() override { AdOverlay::RemoveStrip(key_); }

    // Starts a load and returns at once; Answer runs after the scripted delay. A destroyed view
    // records the call but loads nothing.
    void LoadAd(const AdRequest& request) override {
        auto core = core_.lock();
        if (!core) return;
        std::vector<std::string> args{unitId_};
        for (const auto& [k, v] : request.extras) args.push_back(k + "=" + v);
        core->dispatcher.Record("BannerView.LoadAd", std::move(args));
        uint64_t attempt;
        {
            std::lock_guard lock(mutex_);
            if (destroyed_) return;
            collapsible_ = request.extras.count("collapsible") > 0;
            // Each load outdates the ones before it. If two are started quickly, they are attempts
            // 1 and 2, and the answer to 1 is dropped when it arrives.
            attempt = ++attempt_;
        }
        LoadScript script = unitId_.empty() ? EmptyUnit() : core->scripts.NextLoad(unitId_);
        // A silent script raises no event at all, yet the attempt number has moved on, so an
        // earlier pending load is dropped too.
        if (script.result == LoadResult::NoAnswer) return;
        std::weak_ptr<LocalBannerView> weak = weak_from_this();
        // A plain pointer is enough because the task sits in this Core's own dispatcher, which is
        // stopped before the Core goes. A shared pointer there would let the queue keep its own
        // owner alive.
        Core* raw = core.get();
        raw->dispatcher.After(script.delayMs, [raw, weak, attempt, script] {
            auto self = weak.lock();
            if (self) self->Answer(*raw, attempt, script);
        });
    }

    void Show() override { SetVisible("BannerView.Show", true); }
    void Hide() override { SetVisible("BannerView.Hide", false); }

    // Permanent: later loads, shows and hides are ignored, and a pending answer is discarded.
    void Destroy() override {
        if (auto core = core_.lock()) core->dispatcher.Record("BannerView.Destroy", {unitId_});
        {
            std::lock_guard lock(mutex_);
            destroyed_ = true;
        }
        AdOverlay::RemoveStrip(key_);
    }

    ResponseInfo GetResponseInfo() const override {
        std::lock_guard lock(mutex_);
        return response_;
    }
    const std::string& UnitId() const override { return unitId_; }

private:
    // Finishes one load. A fill stores the response and marks the view loaded; a failure leaves
    // any earlier fill in place, so a visible banner stays up when its refresh fails.
    void Answer(Core& core, uint64_t attempt, const LoadScript& script) {
        bool fill = script.result == LoadResult::Fill;
        bool paid;
        {
            std::lock_guard lock(mutex_);
            if (destroyed_ || attempt != attempt_) return;
            if (fill) {
                loaded_ = true;
                response_ = Response(unitId_, core.scripts.Show(unitId_));
            }
            // An impression counts only if the ad can be seen now. A fill that arrives while
            // hidden is counted by the next Show instead.
            paid = fill && visible_;
        }
        // The strip is updated before the event is raised, so a load handler finds the overlay
        // already up to date.
        UpdateStrip();
        std::weak_ptr<LocalBannerView> weak = weak_from_this();
        if (!fill) {
            AdError error = LoadError(script);
            core.dispatcher.Raise("BannerView.LoadFailed", {unitId_}, 0, [weak, error] {
                if (auto v = weak.lock()) v->OnBannerAdLoadFailed.Raise(error);
            });
            return;
        }
        core.dispatcher.Raise("BannerView.Loaded", {unitId_}, 0, [weak] {
            if (auto v = weak.lock()) v->OnBannerAdLoaded.Raise();
        });
        if (paid) Impression(core);
    }

    // Raises the impression first and the payment second, in one task, with the revenue the unit's
    // show script gives at this moment.
    void Impression(Core& core) {
        std::weak_ptr<LocalBannerView> weak = weak_from_this();
        AdValue value{Micros(core.scripts.Show(unitId_).revenue), "USD"};
        core.dispatcher.Raise("BannerView.Paid", {unitId_}, 0, [weak, value] {
            if (auto v = weak.lock()) {
                v->OnAdImpressionRecorded.Raise();
                v->OnAdPaid.Raise(value);
            }
        });
    }

    void SetVisible(const char* call, bool visible) {
        auto core = core_.lock();
        if (!core) return;
        core->dispatcher.Record(call, {unitId_});
        bool paid;
        {
            std::lock_guard lock(mutex_);
            if (destroyed_) return;
            // Only the step from hidden to visible with a loaded ad counts. Calling Show twice in
            // a row gives one impression, while Show, Hide, Show gives a second.
            paid = visible && !visible_ && loaded_;
            visible_ = visible;
        }
        UpdateStrip();
        if (paid) Impression(*core);
    }

    // Makes the overlay match the view: a strip exists only while the view is loaded, visible and
    // not destroyed. The state is copied under the lock and the overlay is called after it.
    void UpdateStrip() {
        std::optional<StripView> view;
        {
            std::lock_guard lock(mutex_);
            if (!destroyed_ && visible_ && loaded_)
                view = StripView{kSdk, AdKind::Banner, unitId_,
                                 position_ == AdPosition::Top ? "Top" : "Bottom", collapsible_};
        }
        if (view)
            AdOverlay::SetStrip(key_, *view);
        else
            AdOverlay::RemoveStrip(key_);
    }

    std::weak_ptr<Core> core_;
    std::string unitId_;
    AdPosition position_;
    std::string key_;
    mutable std::mutex mutex_;
    // A view shows what it loads until it is hidden.
    bool visible_ = true;
    bool loaded_ = false;
    bool collapsible_ = false;
    bool destroyed_ = false;
    uint64_t attempt_ = 0;
    ResponseInfo response_;
};

// An ad that has already loaded and can be shown once. Like the banner, it needs shared ownership
// because its show hooks hold it weakly.
class LocalFullScreenAd final : public FullScreenAd, public std::enable_shared_from_this<LocalFullScreenAd> {
public:
    LocalFullScreenAd(std::weak_ptr<Core> core, FullScreenKind kind, std::string unitId)
        : core_(std::move(core)), kind_(kind), unitId_(std::move(unitId)) {}

    FullScreenKind Kind() const override { return kind_; }
    const std::string& UnitId() const override { return unitId_; }
    // Answers for this ad alone. Show can still refuse when another full-screen ad is up or the
    // script says the show fails.
    bool CanShowAd() const override {
        std::lock_guard lock(mutex_);
        return !shown_ && !destroyed_;
    }
    ResponseInfo GetResponseInfo() const override { return ResponseInfo{"local-" + unitId_, "LocalNetwork"}; }
    // Blocks later shows; an ad already on screen is not closed by it.
    void Destroy() override {
        std::lock_guard lock(mutex_);
        destroyed_ = true;
    }

    // Decides at once whether the ad may open, then reports either a failure or the steps of the
    // show through the dispatcher. The caller learns of a refusal from the failed event, not from
    // a return value.
    void Show(std::function<void(Reward)> onReward) override {
        auto core = core_.lock();
        if (!core) return;
        std::string prefix(FullScreenKindName(kind_));
        core->dispatcher.Record(prefix + ".Show", {unitId_});
        ShowScript script = core->scripts.Show(unitId_);
        std::optional<AdError> refused;
        {
            // The Core's mutex is taken before the ad's own, and any other code needing both must
            // keep that order. Holding both makes the check and the claim of the screen one step,
            // so two ads shown together cannot both be accepted.
            std::lock_guard coreLock(core->mutex);
            std::lock_guard lock(mutex_);
            if (shown_ || destroyed_)
                refused = AdError{LocalAdKit::ShowFailedCode, "local.adkit", "The ad has already been shown"};
            else if (core->fullScreenOnScreen)
                refused = AdError{LocalAdKit::ShowFailedCode, "local.adkit", "Another ad is on screen"};
            else if (script.fails)
                refused = AdError{script.errorCode.value_or(LocalAdKit::ShowFailedCode), "local.adkit",
                                  script.message};
            // A scripted failure uses the ad up. An ad refused only because another one is on
            // screen stays unused and can be shown later.
            if (!refused || script.fails) shown_ = true;
            if (!refused) core->fullScreenOnScreen = true;
        }
        std::weak_ptr<LocalFullScreenAd> weak = weak_from_this();
        if (refused) {
            AdError error = *refused;
            // The refusal waits as long as the display would have, so the handler does not run as
            // part of the delay-free path.
            core->dispatcher.Raise(prefix + ".FailedToOpen", {unitId_}, script.displayDelayMs, [weak, error] {
                if (auto ad = weak.lock()) ad->OnAdFullScreenContentFailed.Raise(error);
            });
            return;
        }
        FullScreenView view{kSdk, OverlayKind(kind_), unitId_, "", Rewarded(kind_), 0.0};
        AdValue value{Micros(script.revenue), "USD"};
        // The hooks run on this Core's dispatcher, so the plain pointer stays good for as long as
        // they can be called.
        Core* raw = core.get();
        ShowHooks hooks;
        hooks.prefix = prefix;
        hooks.args = {unitId_};
        // The opened event comes before the impression.
        hooks.displayed = [weak] {
            if (auto ad = weak.lock()) {
                ad->OnAdFullScreenContentOpened.Raise();
                ad->OnAdImpressionRecorded.Raise();
            }
        };
        hooks.paid = [weak, value] {
            if (auto ad = weak.lock()) ad->OnAdPaid.Raise(value);
        };
        // Interstitial and app-open ads drop the callback. It is held by value, so the reward
        // still reaches the caller if the ad object has been released during the show.
        if (Rewarded(kind_) && onReward) hooks.reward = [onReward] { onReward(Reward{"coins", 1.0}); };
        hooks.hidden = [weak] {
            if (auto ad = weak.lock()) ad->OnAdFullScreenContentClosed.Raise();
        };
        hooks.rewardAfterHidden = script.rewardAfterClose;
        // Frees the screen for the next ad. Nothing else clears the flag, so until this runs every
        // further show is refused.
        hooks.ended = [raw] {
            std::lock_guard lock(raw->mutex);
            raw->fullScreenOnScreen = false;
        };
        FullScreenShow::Start(raw->dispatcher, std::move(view), script.displayDelayMs, std::move(hooks));
    }

private:
    std::weak_ptr<Core> core_;
    FullScreenKind kind_;
    std::string unitId_;
    mutable std::mutex mutex_;
    bool shown_ = false;
    bool destroyed_ = false;
};

// A native ad with fixed content, needing no Core and no state. Registering a view only checks
// that one was given.
class LocalNativeAd final : public NativeAd {
public:
    std::string Headline() const override { return "Ostrel sample ad"; }
    std::string Body() const override { return "A placeholder ad from the local ad stand-in."; }
    std::string IconTexture() const override { return "sdk/native_icon"; }
    bool RegisterView(NativeView, Engine::GameObject* view) override { return view != nullptr; }
    void Destroy() override {}
};

}  // namespace

// These names become the prefixes of journal entries and events, as in "Rewarded.Show" or
// "LoadAppOpen.Done".
std::string_view FullScreenKindName(FullScreenKind kind) {
    switch (kind) {
        case FullScreenKind::Interstitial:
            return "Interstitial";
        case FullScreenKind::Rewarded:
            return "Rewarded";
        case FullScreenKind::RewardedInterstitial:
            return "RewardedInterstitial";
        case FullScreenKind::AppOpen:
            return "AppOpen";
    }
    return "Ad";
}

std::string AdError::ToString() const {
    return "Code: " + std::to_string(code) + ", Domain: " + domain + ", Message: " + message;
}

std::string ResponseInfo::ToString() const {
    return "{ ResponseId: " + responseId + ", Adapter: " + adapter + " }";
}

LocalAdKit::LocalAdKit() : core_(std::make_shared<Core>()) {}
// Stops the dispatcher while the kit's own members still exist, because the consent and app-state
// tasks capture `this`.
LocalAdKit::~LocalAdKit() {
    core_->dispatcher.Shutdown();
}

AdScriptBook& LocalAdKit::Scripts() {
    return core_->scripts;
}
Journal& LocalAdKit::journal() {
    return core_->dispatcher.journal();
}
bool LocalAdKit::WaitIdle(std::chrono::milliseconds timeout) {
    return core_->dispatcher.WaitIdle(timeout);
}
void LocalAdKit::Shutdown() {
    core_->dispatcher.Shutdown();
}
Delivery LocalAdKit::delivery() const {
    return core_->dispatcher.delivery();
}

// Choosing inline pins it against the main-thread switch below; choosing another delivery lifts
// the pin.
void LocalAdKit::SetDelivery(Delivery delivery) {
    std::lock_guard lock(core_->mutex);
    core_->pinnedInline = delivery == Delivery::Inline;
    core_->dispatcher.SetDelivery(delivery);
}

// The call is recorded even when pinned inline delivery keeps it from having an effect.
void LocalAdKit::SetRaiseAdEventsOnMainThread(bool on) {
    core_->dispatcher.Record("SetRaiseAdEventsOnMainThread", {on ? "true" : "false"});
    std::lock_guard lock(core_->mutex);
    if (!core_->pinnedInline) core_->dispatcher.SetDelivery(on ? Delivery::MainThread : Delivery::Worker);
}

void LocalAdKit::SetIosAppPauseOnBackground(bool on) {
    core_->dispatcher.Record("SetIosAppPauseOnBackground", {on ? "true" : "false"});
}

// Always reports ready after the initial delay; the event is raised even without a callback.
void LocalAdKit::Initialize(std::function<void(InitializationStatus)> done) {
    core_->dispatcher.Record("Initialize");
    core_->dispatcher.Raise("Initialized", {}, initDelayMs_, [done] {
        if (done) done(InitializationStatus{});
    });
}

std::shared_ptr<BannerView> LocalAdKit::CreateBannerView(const std::string& unitId, AdSize size,
                                                         AdPosition position) {
    core_->dispatcher.Record("CreateBannerView",
                             {unitId, std::to_string(size.width) + "x" + std::to_string(size.height),
                              position == AdPosition::Top ? "Top" : "Bottom"});
    // The serial is incremented before use, so the first view is number 1.
    return std::make_shared<LocalBannerView>(core_, unitId, position, ++core_->nextView);
}

// Asks the script for the outcome now but delivers it after the scripted delay. The callback gets
// either an ad and no error, or a null ad and an error, never both.
void LocalAdKit::LoadFullScreenAd(FullScreenKind kind, const std::string& unitId, const AdRequest& request,
                                  FullScreenLoadCallback done) {
    std::string name = "Load" + std::string(FullScreenKindName(kind));
    std::vector<std::string> args{unitId};
    for (const auto& [k, v] : request.extras) args.push_back(k + "=" + v);
    core_->dispatcher.Record(name, std::move(args));
    LoadScript script = unitId.empty() ? EmptyUnit() : core_->scripts.NextLoad(unitId);
    // With a silent script or no callback nothing is raised, though the call is recorded and a
    // non-empty unit's script has been asked.
    if (script.result == LoadResult::NoAnswer || !done) return;
    // The weak pointer is passed on to the ad, so neither the queued task nor an ad the game keeps
    // can prolong the Core's life.
    std::weak_ptr<Core> weak = core_;
    bool fill = script.result == LoadResult::Fill;
    core_->dispatcher.Raise(name + ".Done", {unitId, fill ? "loaded" : "failed"}, script.delayMs,
                            [weak, kind, unitId, fill, script, done] {
                                if (!fill) {
                                    done(nullptr, LoadError(script));
                                    return;
                                }
                                done(std::make_shared<LocalFullScreenAd>(weak, kind, unitId), std::nullopt);
                            });
}

// Follows the same path as a full-screen load, but the ad it delivers has no link back to the kit.
void LocalAdKit::LoadNativeAd(const std::string& unitId, const AdRequest& request, NativeLoadCallback done) {
    core_->dispatcher.Record("LoadNativeAd", {unitId});
    LoadScript script = unitId.empty() ? EmptyUnit() : core_->scripts.NextLoad(unitId);
    if (script.result == LoadResult::NoAnswer || !done) return;
    bool fill = script.result == LoadResult::Fill;
    core_->dispatcher.Raise("LoadNativeAd.Done", {unitId, fill ? "loaded" : "failed"}, script.delayMs,
                            [fill, script, done] {
                                if (fill)
                                    done(std::make_shared<LocalNativeAd>(), std::nullopt);
                                else
                                    done(nullptr, LoadError(script));
                            });
}

void LocalAdKit::NotifyAppState(AppState state) {
    const char* name = state == AppState::Foreground ? "Foreground" : "Background";
    core_->dispatcher.Raise("AppStateChanged", {name}, 0, [this, state] { appState_.Raise(state); });
}

// Takes effect for the consent calls that follow; a request already under way keeps the copy it
// made.
void LocalAdKit::ScriptConsent(ConsentScript script) {
    std::lock_guard lock(core_->mutex);
    core_->consent = std::move(script);
}

// Looks up the consent outcome and reports it after the scripted delay. The status changes only
// when that answer is delivered, so the form should be asked for from the callback or later.
void LocalAdKit::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, FormCallback done) {
    std::vector<std::string> args{parameters.tagForUnderAgeOfConsent ? "under age" : "not under age"};
    if (parameters.debugSettings) {
        args.push_back(parameters.debugSettings->geography == DebugGeography::Eea ? "debug EEA" : "debug");
        for (const auto& id : parameters.debugSettings->testDeviceHashedIds)
            args.push_back("test device " + id);
    }
    core_->dispatcher.Record("RequestConsentInfoUpdate", std::move(args));
    ConsentScript script;
    {
        std::lock_guard lock(core_->mutex);
        script = core_->consent;
    }
    core_->dispatcher.Raise(
        "ConsentInfoUpdated", {script.updateError ? "error" : "ok"}, script.delayMs, [this, script, done] {
            // A failed update leaves the previous status as it was and hands the error to the
            // callback.
            if (!script.updateError)
                consentStatus_ = script.formRequired ? ConsentStatus::Required : ConsentStatus::NotRequired;
            if (done) done(script.updateError);
        });
}

// Shows the form only when the last update made it required. With status Required and no scripted
// form error the form opens; in the other cases the callback is simply told that it is over.
void LocalAdKit::LoadAndShowConsentFormIfRequired(FormCallback done) {
    core_->dispatcher.Record("LoadAndShowConsentFormIfRequired");
    ConsentScript script;
    {
        std::lock_guard lock(core_->mutex);
        script = core_->consent;
    }
    if (consentStatus_ != ConsentStatus::Required || script.formError) {
        // A scripted form error counts only when a form was due. With status NotRequired the
        // callback gets no error even if the script holds one.
        std::optional<FormError> error =
            consentStatus_ == ConsentStatus::Required ? script.formError : std::nullopt;
        core_->dispatcher.Raise("ConsentForm.Dismissed", {error ? "error" : "not shown"}, script.delayMs,
                                [done, error] {
                                    if (done) done(error);
                                });
        return;
    }
    ShowHooks hooks;
    hooks.prefix = "ConsentForm";
    // Closing the form is what grants consent. The status is set before the dismissal is raised,
    // so a callback that checks CanRequestAds already gets true.
    hooks.ended = [this, done] {
        consentStatus_ = ConsentStatus::Obtained;
        core_->dispatcher.Raise("ConsentForm.Dismissed", {"closed"}, 0, [done] {
            if (done) done(std::nullopt);
        });
    };
    FullScreenShow::Start(core_->dispatcher, FullScreenView{kSdk, AdKind::ConsentForm, "", "", false, 0.0},
                          script.delayMs, std::move(hooks));
}

bool LocalAdKit::CanRequestAds() const {
    // Read once, so both comparisons judge the same value even if a dispatcher task changes the
    // status in between. Unknown and Required both give false.
    ConsentStatus s = consentStatus_;
    return s == ConsentStatus::Obtained || s == ConsentStatus::NotRequired;
}

}  // namespace Sdk::AdKit
