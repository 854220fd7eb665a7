/*
 * Simulates an ad mediation service: it answers loads and shows from per-unit scripts, keeps the
 * state of each ad unit and raises the matching events through the dispatcher. Full-screen ads go
 * through LoadFull and ShowFull, banners and MRecs through CreateView, LoadView and
 * SetViewVisible, with UpdateStrip bringing the overlay in line with the state. Calls are
 * journaled on entry, even those that then do nothing. Unit state is changed under mutex_, which
 * is released before events are raised or the overlay is touched. Delayed answers carry an attempt
 * number so that outdated ones are dropped.
 */
#include "sdk/mediation/LocalMediationSdk.h"

#include "engine/base/Log.h"
#include "sdk/core/AdOverlay.h"
#include "sdk/core/FullScreenShow.h"

namespace Sdk::Mediation {
namespace {

constexpr const char* kSdk = "mediation";

// Indexed by the numeric value of Format, so the order must follow the enum, as in the table in
// Info. The result is part of journal names: Interstitial gives "LoadInterstitial" for the call
// and "Interstitial.Loaded" for the event.
std::string FormatPrefix(int format) {
    static const char* names[] = {"Banner", "Interstitial", "Rewarded", "MRec"};
    return names[format];
}

std::string ColorText(Engine::Color c) {
    return Engine::Format("{0},{1},{2},{3}", c.r, c.g, c.b, c.a);
}

}  // namespace

std::string_view ErrorCodeName(ErrorCode code) {
    switch (code) {
        case ErrorCode::Unspecified:
            return "Unspecified";
        case ErrorCode::NoFill:
            return "NoFill";
        case ErrorCode::NetworkError:
            return "NetworkError";
        case ErrorCode::NetworkTimeout:
            return "NetworkTimeout";
        case ErrorCode::AdNotReady:
            return "AdNotReady";
        case ErrorCode::AdAlreadyShowing:
            return "AdAlreadyShowing";
        case ErrorCode::DisplayFailed:
            return "DisplayFailed";
    }
    // Scripts may supply an arbitrary number as the error code. One without an enumerator is
    // journaled under this name, while the ErrorInfo given to handlers keeps the number.
    return "Unspecified";
}

// Indexed by the enum's value, so both must keep the same order. The text goes into the journal
// and is also stored as the position of the view's strip.
std::string_view AdViewPositionName(AdViewPosition position) {
    static const char* names[] = {"TopLeft",     "TopCenter",  "TopRight",     "Centered",   "CenterLeft",
                                  "CenterRight", "BottomLeft", "BottomCenter", "BottomRight"};
    return names[static_cast<int>(position)];
}

LocalMediationSdk::LocalMediationSdk() : dispatcher_("mediation", Delivery::Worker) {}

LocalMediationSdk::~LocalMediationSdk() {
    // Comes first because the delayed jobs capture this object and would use its maps and events.
    // The keys below must be built exactly as in UpdateStrip, or the strips would outlive the
    // service.
    dispatcher_.Shutdown();
    std::lock_guard lock(mutex_);
    for (const auto& [id, unit] : banners_) AdOverlay::RemoveStrip(std::string(kSdk) + ":banner:" + id);
    for (const auto& [id, unit] : mrecs_) AdOverlay::RemoveStrip(std::string(kSdk) + ":mrec:" + id);
}

// Callers keep the address of the returned member in their event callbacks, so it has to be a
// reference to the live member and not a copy.
AdEvents& LocalMediationSdk::EventsOf(Format format) {
    switch (format) {
        case Format::Banner:
            return bannerEvents_;
        case Format::Interstitial:
            return interstitialEvents_;
        case Format::Rewarded:
            return rewardedEvents_;
        case Format::MRec:
            return mrecEvents_;
    }
    return bannerEvents_;
}

// Network and revenue come from the unit's show script even when the info accompanies a load or a
// click. Those events pass an empty placement; only the full-screen show passes a real one. The
// format labels differ from FormatPrefix: an interstitial is "INTER" here.
AdInfo LocalMediationSdk::Info(Format format, const std::string& unitId, const std::string& placement) const {
    static const char* formats[] = {"BANNER", "INTER", "REWARDED", "MREC"};
    ShowScript script = scripts_.Show(unitId);
    AdInfo info;
    info.adUnitIdentifier = unitId;
    info.adFormat = formats[static_cast<int>(format)];
    info.networkName = script.network;
    info.placement = placement;
    info.revenue = script.revenue;
    return info;
}

void LocalMediationSdk::SetExtraParameter(const std::string& key, const std::string& value) {
    dispatcher_.Record("SetExtraParameter", {key, value});
}

void LocalMediationSdk::SetSdkKey(const std::string& key) {
    // The key is a credential: the journal notes that one was set, not what it is.
    dispatcher_.Record("SetSdkKey", {key.empty() ? "empty" : "set"});
}

void LocalMediationSdk::SetConsentFlowEnabled(bool enabled) {
    dispatcher_.Record("SetConsentFlowEnabled", {enabled ? "true" : "false"});
    // Read once, when InitializeSdk starts, so it has to be set before that call to have an
    // effect.
    consentFlow_ = enabled;
}

void LocalMediationSdk::InitializeSdk() {
    dispatcher_.Record("InitializeSdk");
    // The exchange lets only the first call through, even if two threads call at once; later calls
    // are journaled but neither restart the delay nor raise SdkInitialized again.
    if (initStarted_.exchange(true)) return;
    // The form needs both the enabled flow and the Gdpr geography. Initialization then finishes
    // when the form has ended, and the initial delay is spent before the form appears; otherwise
    // it finishes after the delay alone.
    if (consentFlow_ && geography_ == ConsentGeography::Gdpr) {
        FullScreenView view{kSdk, AdKind::ConsentForm, "", "", false, 0.0};
        ShowHooks hooks;
        hooks.prefix = "ConsentForm";
        hooks.ended = [this] {
            // Set before FinishInit so that a handler of SdkInitialized already finds the consent
            // in place.
            consent_ = true;
            FinishInit();
        };
        FullScreenShow::Start(dispatcher_, view, initDelayMs_, std::move(hooks));
        return;
    }
    dispatcher_.After(initDelayMs_, [this] { FinishInit(); });
}

void LocalMediationSdk::FinishInit() {
    // Set before the event is raised, so handlers see the service as initialized. The
    // configuration is copied into the callback, which may run after this method has returned.
    initialized_ = true;
    SdkConfiguration config;
    config.countryCode = "ZZ";
    config.consentGeography = geography_;
    dispatcher_.Raise("SdkInitialized", {}, 0, [this, config] { sdkInitialized_.Raise(config); });
}

// Finds the format by looking the id up in the unit maps, in the order interstitial, rewarded,
// MRec, banner; the first match wins. An id found in none of them raises nothing. The unit's state
// is not consulted, so a click is reported for a unit that is not on screen too.
void LocalMediationSdk::Click(const std::string& unitId) {
    Format format = Format::Banner;
    {
        std::lock_guard lock(mutex_);
        if (interstitials_.count(unitId))
            format = Format::Interstitial;
        else if (rewarded_.count(unitId))
            format = Format::Rewarded;
        else if (mrecs_.count(unitId))
            format = Format::MRec;
        else if (!banners_.count(unitId))
            return;
    }
    AdInfo info = Info(format, unitId, "");
    AdEvents* events = &EventsOf(format);
    dispatcher_.Raise(FormatPrefix(static_cast<int>(format)) + ".Clicked", {unitId}, 0,
                      [events, unitId, info] { events->Clicked.Raise(unitId, info); });
}

void LocalMediationSdk::LoadFull(Format format, const std::string& unitId) {
    std::string prefix = FormatPrefix(static_cast<int>(format));
    dispatcher_.Record("Load" + prefix, {unitId});
    uint64_t attempt;
    {
        std::lock_guard lock(mutex_);
        FullUnit& unit = FullUnits(format)[unitId];
        // A unit that holds or shows an ad ignores the load: no script answer is requested for it
        // and no event follows.
        if (unit.state == UnitState::Ready || unit.state == UnitState::Showing) return;
        unit.state = UnitState::Loading;
        // A load during a pending one replaces it. If the first took attempt 1 and the second 2,
        // the answer to the first finds 2 in the unit and returns silently, so only the second
        // raises an event.
        attempt = ++unit.attempt;
    }
    LoadScript script = scripts_.NextLoad(unitId);
    // The unit stays in Loading and no event comes. A later load is still accepted, since only
    // Ready and Showing block it.
    if (script.result == LoadResult::NoAnswer) return;
    dispatcher_.After(script.delayMs, [this, format, unitId, attempt, script, prefix] {
        {
            std::lock_guard lock(mutex_);
            FullUnit& unit = FullUnits(format)[unitId];
            if (unit.attempt != attempt || unit.state != UnitState::Loading) return;
            // Updated before the event is raised, so a Loaded handler can show the ad at once, and
            // a LoadFailed handler finds the unit free to load again.
            unit.state = script.result == LoadResult::Fill ? UnitState::Ready : UnitState::Idle;
        }
        AdEvents* events = &EventsOf(format);
        if (script.result == LoadResult::Fill) {
            AdInfo info = Info(format, unitId, "");
            dispatcher_.Raise(prefix + ".Loaded", {unitId}, 0,
                              [events, unitId, info] { events->Loaded.Raise(unitId, info); });
        } else {
            // A script without a code of its own fails with NoFill.
            ErrorInfo error{
                static_cast<ErrorCode>(script.errorCode.value_or(static_cast<int>(ErrorCode::NoFill))),
                script.message};
            dispatcher_.Raise(prefix + ".LoadFailed", {unitId, std::string(ErrorCodeName(error.code))}, 0,
                              [events, unitId, error] { events->LoadFailed.Raise(unitId, error); });
        }
    });
}

// Uses find so that asking about an unknown unit does not create it. The answer is false while a
// unit is loading or showing, and any format other than Rewarded is looked up among the
// interstitials.
bool LocalMediationSdk::IsReady(Format format, const std::string& unitId) const {
    std::lock_guard lock(mutex_);
    const auto& units = format == Format::Rewarded ? rewarded_ : interstitials_;
    auto it = units.find(unitId);
    return it != units.end() && it->second.state == UnitState::Ready;
}

void LocalMediationSdk::ShowFull(Format format, const std::string& unitId, const std::string& placement) {
    std::string prefix = FormatPrefix(static_cast<int>(format));
    dispatcher_.Record("Show" + prefix, {unitId, placement});
    ShowScript script = scripts_.Show(unitId);
    AdInfo info = Info(format, unitId, placement);
    // The decision and the state change share one lock, so two concurrent shows cannot both be
    // accepted. An ad already on screen is checked first, then readiness, then the scripted
    // failure.
    std::optional<ErrorInfo> refused;
    {
        std::lock_guard lock(mutex_);
        FullUnit& unit = FullUnits(format)[unitId];
        if (fullScreenOnScreen_) {
            refused = ErrorInfo{ErrorCode::AdAlreadyShowing, "Another ad is on screen"};
        } else if (unit.state != UnitState::Ready) {
            refused = ErrorInfo{ErrorCode::AdNotReady, "The ad is not ready"};
        } else if (script.fails) {
            // A scripted failure uses up the ad, so the unit must be loaded again. The two
            // refusals above leave the state alone: a ready ad turned away because another is on
            // screen can still be shown later.
            unit.state = UnitState::Idle;
            refused = ErrorInfo{
                static_cast<ErrorCode>(script.errorCode.value_or(static_cast<int>(ErrorCode::DisplayFailed))),
                script.message};
        } else {
            unit.state = UnitState::Showing;
            // Shared by both full-screen formats and set on acceptance, before the display delay
            // has passed, so a second show within that delay is refused as well.
            fullScreenOnScreen_ = true;
        }
    }
    AdEvents* events = &EventsOf(format);
    if (refused) {
        ErrorInfo error = *refused;
        dispatcher_.Raise(
            prefix + ".DisplayFailed", {unitId, placement, std::string(ErrorCodeName(error.code))},
            script.displayDelayMs,
            [events, unitId, error, info] { events->DisplayFailed.Raise(unitId, error, info); });
        if (script.fails && script.alsoHidden)
            dispatcher_.Raise(prefix + ".Hidden", {unitId, placement}, script.displayDelayMs,
                              [events, unitId, info] { events->Hidden.Raise(unitId, info); });
        return;
    }
    bool rewardedKind = format == Format::Rewarded;
    FullScreenView view{
        kSdk, rewardedKind ? AdKind::Rewarded : AdKind::Interstitial, unitId, placement, rewardedKind, 0.0};
    ShowHooks hooks;
    hooks.prefix = prefix;
    hooks.args = {unitId, placement};
    hooks.displayed = [events, unitId, info] { events->Displayed.Raise(unitId, info); };
    hooks.paid = [events, unitId, info] { events->RevenuePaid.Raise(unitId, info); };
    // Only rewarded ads get this hook; for interstitials it stays unset. The reward is a fixed one
    // of 1 "coins", whatever the unit.
    if (rewardedKind)
        hooks.reward = [events, unitId, info] {
            events->RewardReceived.Raise(unitId, Reward{"coins", 1}, info);
        };
    hooks.hidden = [events, unitId, info] { events->Hidden.Raise(unitId, info); };
    hooks.rewardAfterHidden = script.rewardAfterClose;
    // Until this runs, further shows of either format are refused and loads of this unit are
    // ignored. Afterwards the unit is Idle, so each show needs a load of its own.
    hooks.ended = [this, format, unitId] {
        std::lock_guard lock(mutex_);
        FullUnits(format)[unitId].state = UnitState::Idle;
        fullScreenOnScreen_ = false;
    };
    FullScreenShow::Start(dispatcher_, std::move(view), script.displayDelayMs, std::move(hooks));
}

void LocalMediationSdk::LoadInterstitial(const std::string& unitId) {
    LoadFull(Format::Interstitial, unitId);
}
bool LocalMediationSdk::IsInterstitialReady(const std::string& unitId) const {
    return IsReady(Format::Interstitial, unitId);
}
void LocalMediationSdk::ShowInterstitial(const std::string& unitId, const std::string& placement) {
    ShowFull(Format::Interstitial, unitId, placement);
}
// The journal name is built from the prefix, so this call appears as "LoadRewarded", and
// ShowRewardedAd as "ShowRewarded".
void LocalMediationSdk::LoadRewardedAd(const std::string& unitId) {
    LoadFull(Format::Rewarded, unitId);
}
bool LocalMediationSdk::IsRewardedAdReady(const std::string& unitId) const {
    return IsReady(Format::Rewarded, unitId);
}
void LocalMediationSdk::ShowRewardedAd(const std::string& unitId, const std::string& placement) {
    ShowFull(Format::Rewarded, unitId, placement);
}

void LocalMediationSdk::CreateView(Format format, const std::string& unitId, std::string position) {
    uint64_t attempt;
    {
        std::lock_guard lock(mutex_);
        ViewUnit& unit = ViewUnits(format)[unitId];
        // Creating an existing unit again starts it from a fresh state, dropping its extras and
        // background. The attempt counter lies outside that state and goes on counting, so a load
        // still pending for the previous view is ignored.
        unit.state = ViewState{};
        unit.state.position = std::move(position);
        attempt = ++unit.attempt;
    }
    // Brings the strip in line with the fresh state without waiting for the load to be answered.
    UpdateStrip(format, unitId);
    LoadView(format, unitId, attempt);
}

// The caller has already raised the unit's attempt under the lock and passes the number in. The
// answer counts only while the unit exists and still has that number.
void LocalMediationSdk::LoadView(Format format, const std::string& unitId, uint64_t attempt) {
    std::string prefix = FormatPrefix(static_cast<int>(format));
    LoadScript script = scripts_.NextLoad(unitId);
    if (script.result == LoadResult::NoAnswer) return;
    dispatcher_.After(script.delayMs, [this, format, unitId, attempt, script, prefix] {
        bool paidNow = false;
        {
            std::lock_guard lock(mutex_);
            auto& units = ViewUnits(format);
            auto it = units.find(unitId);
            if (it == units.end() || it->second.attempt != attempt) return;
            bool fill = script.result == LoadResult::Fill;
            // Revenue is paid when a view becomes both visible and loaded. If it was shown first,
            // the fill completes the pair and pays here; if it was loaded first, SetViewVisible
            // pays. A refill of a loaded view pays nothing.
            paidNow = fill && it->second.state.visible && !it->second.state.loaded;
            // A failed reload keeps the ad loaded earlier, so the strip stays on screen although
            // LoadFailed is raised.
            it->second.state.loaded = it->second.state.loaded || fill;
        }
        UpdateStrip(format, unitId);
        AdEvents* events = &EventsOf(format);
        AdInfo info = Info(format, unitId, "");
        if (script.result == LoadResult::Fill) {
            dispatcher_.Raise(prefix + ".Loaded", {unitId}, 0,
                              [events, unitId, info] { events->Loaded.Raise(unitId, info); });
            if (paidNow)
                dispatcher_.Raise(prefix + ".RevenuePaid", {unitId}, 0,
                                  [events, unitId, info] { events->RevenuePaid.Raise(unitId, info); });
        } else {
            ErrorInfo error{
                static_cast<ErrorCode>(script.errorCode.value_or(static_cast<int>(ErrorCode::NoFill))),
                script.message};
            dispatcher_.Raise(prefix + ".LoadFailed", {unitId, std::string(ErrorCodeName(error.code))}, 0,
                              [events, unitId, error] { events->LoadFailed.Raise(unitId, error); });
        }
    });
}

void LocalMediationSdk::SetViewVisible(Format format, const std::string& unitId, bool visible) {
    bool paid = false;
    {
        std::lock_guard lock(mutex_);
        auto& units = ViewUnits(format);
        auto it = units.find(unitId);
        if (it == units.end()) return;
        // Compared with the old visibility before it is overwritten: showing a visible view again
        // pays nothing, while hiding and showing a loaded one pays once more.
        paid = visible && !it->second.state.visible && it->second.state.loaded;
        it->second.state.visible = visible;
    }
    UpdateStrip(format, unitId);
    if (paid) {
        AdEvents* events = &EventsOf(format);
        AdInfo info = Info(format, unitId, "");
        dispatcher_.Raise(FormatPrefix(static_cast<int>(format)) + ".RevenuePaid", {unitId}, 0,
                          [events, unitId, info] { events->RevenuePaid.Raise(unitId, info); });
    }
}

// Derives the strip from the current state alone, so it can follow any change, including the
// removal of the unit. It locks mutex_ itself, so callers must have released it. The separate key
// parts keep a banner and an MRec with the same id apart.
void LocalMediationSdk::UpdateStrip(Format format, const std::string& unitId) {
    bool mrec = format == Format::MRec;
    std::string key = std::string(kSdk) + (mrec ? ":mrec:" : ":banner:") + unitId;
    std::optional<StripView> view;
    {
        std::lock_guard lock(mutex_);
        auto& units = ViewUnits(format);
        auto it = units.find(unitId);
        // A missing, hidden or unloaded unit leaves the view empty, which removes the strip below.
        if (it != units.end() && it->second.state.visible && it->second.state.loaded)
            view = StripView{kSdk, mrec ? AdKind::MRec : AdKind::Banner, unitId, it->second.state.position,
                             false};
    }
    if (view)
        AdOverlay::SetStrip(key, *view);
    else
        AdOverlay::RemoveStrip(key);
}

void LocalMediationSdk::CreateBanner(const std::string& unitId, AdViewPosition position) {
    dispatcher_.Record("CreateBanner", {unitId, std::string(AdViewPositionName(position))});
    CreateView(Format::Banner, unitId, std::string(AdViewPositionName(position)));
}

void LocalMediationSdk::SetBannerExtraParameter(const std::string& unitId, const std::string& key,
                                                const std::string& value) {
    dispatcher_.Record("SetBannerExtraParameter", {unitId, key, value});
    std::lock_guard lock(mutex_);
    // Applies only to an existing banner; for an unknown id the call is journaled and nothing is
    // stored for a later CreateBanner. The background color below follows the same rule.
    if (auto it = banners_.find(unitId); it != banners_.end()) it->second.state.extras[key] = value;
}

void LocalMediationSdk::SetBannerBackgroundColor(const std::string& unitId, Engine::Color color) {
    dispatcher_.Record("SetBannerBackgroundColor", {unitId, ColorText(color)});
    std::lock_guard lock(mutex_);
    if (auto it = banners_.find(unitId); it != banners_.end()) it->second.state.background = color;
}

void LocalMediationSdk::ShowBanner(const std::string& unitId) {
    dispatcher_.Record("ShowBanner", {unitId});
    SetViewVisible(Format::Banner, unitId, true);
}

void LocalMediationSdk::HideBanner(const std::string& unitId) {
    dispatcher_.Record("HideBanner", {unitId});
    SetViewVisible(Format::Banner, unitId, false);
}

void LocalMediationSdk::DestroyBanner(const std::string& unitId) {
    dispatcher_.Record("DestroyBanner", {unitId});
    {
        std::lock_guard lock(mutex_);
        // Erased before UpdateStrip, which then finds no unit and removes the strip. A load still
        // pending also finds none and ends without an event.
        banners_.erase(unitId);
    }
    UpdateStrip(Format::Banner, unitId);
}

void LocalMediationSdk::CreateMRec(const std::string& unitId, AdViewPosition position) {
    dispatcher_.Record("CreateMRec", {unitId, std::string(AdViewPositionName(position))});
    CreateView(Format::MRec, unitId, std::string(AdViewPositionName(position)));
}

// Stores the coordinates as "x,y" text in the field that otherwise holds a position name, so
// whoever reads the position must accept both forms.
void LocalMediationSdk::CreateMRec(const std::string& unitId, float x, float y) {
    std::string at = Engine::Format("{0},{1}", x, y);
    dispatcher_.Record("CreateMRec", {unitId, at});
    CreateView(Format::MRec, unitId, at);
}

void LocalMediationSdk::LoadMRec(const std::string& unitId) {
    dispatcher_.Record("LoadMRec", {unitId});
    uint64_t attempt;
    {
        std::lock_guard lock(mutex_);
        auto it = mrecs_.find(unitId);
        if (it == mrecs_.end()) return;
        // Voids a pending load but keeps visibility, position and any ad already loaded. An MRec
        // that was never created is not created here.
        attempt = ++it->second.attempt;
    }
    LoadView(Format::MRec, unitId, attempt);
}

void LocalMediationSdk::ShowMRec(const std::string& unitId) {
    dispatcher_.Record("ShowMRec", {unitId});
    SetViewVisible(Format::MRec, unitId, true);
}

void LocalMediationSdk::HideMRec(const std::string& unitId) {
    dispatcher_.Record("HideMRec", {unitId});
    SetViewVisible(Format::MRec, unitId, false);
}

void LocalMediationSdk::UpdateMRecPosition(const std::string& unitId, AdViewPosition position) {
    dispatcher_.Record("UpdateMRecPosition", {unitId, std::string(AdViewPositionName(position))});
    {
        std::lock_guard lock(mutex_);
        if (auto it = mrecs_.find(unitId); it != mrecs_.end())
            it->second.state.position = std::string(AdViewPositionName(position));
    }
    // Moves the strip at once if the MRec is visible and loaded; otherwise the stored position
    // takes effect when it next appears.
    UpdateStrip(Format::MRec, unitId);
}

// Returns a copy made under the lock, so later changes to the banner do not show in it; nullopt
// means it was never created or has been destroyed.
std::optional<LocalMediationSdk::ViewState> LocalMediationSdk::Banner(const std::string& unitId) const {
    std::lock_guard lock(mutex_);
    auto it = banners_.find(unitId);
    if (it == banners_.end()) return std::nullopt;
    return it->second.state;
}

std::optional<LocalMediationSdk::ViewState> LocalMediationSdk::MRec(const std::string& unitId) const {
    std::lock_guard lock(mutex_);
    auto it = mrecs_.find(unitId);
    if (it == mrecs_.end()) return std::nullopt;
    return it->second.state;
}

void LocalMediationSdk::ShowPrivacyOptionsForm(std::function<void(std::optional<ErrorInfo>)> done) {
    dispatcher_.Record("ShowPrivacyOptionsForm");
    // Outside the Gdpr geography no form is shown, and the callback receives an error instead. It
    // goes through the dispatcher as an event in both cases, and an empty callback is allowed: the
    // event is still raised.
    if (geography_ != ConsentGeography::Gdpr) {
        ErrorInfo error{ErrorCode::Unspecified, "Privacy options are not required for this player"};
        dispatcher_.Raise("PrivacyOptions.Done", {"not required"}, 0, [done, error] {
            if (done) done(error);
        });
        return;
    }
    FullScreenView view{kSdk, AdKind::PrivacyOptions, "", "", false, 0.0};
    ShowHooks hooks;
    hooks.prefix = "PrivacyOptions";
    // The callback gets nullopt, meaning success, once the form has ended. It is held by value
    // because this method has long returned by then.
    hooks.ended = [this, done] {
        dispatcher_.Raise("PrivacyOptions.Done", {}, 0, [done] {
            if (done) done(std::nullopt);
        });
    };
    FullScreenShow::Start(dispatcher_, std::move(view), 100, std::move(hooks));
}

}  // namespace Sdk::Mediation
