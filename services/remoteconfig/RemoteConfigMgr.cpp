/*
 * Runs the remote configuration as a chain of asynchronous steps. AsyncInit decides who waits for
 * the dependency check, and BeginChain, FetchDataAsync, FetchComplete and CopyValues then follow,
 * each started from the continuation of the one before. Each continuation holds a Ref and looks
 * the manager up again, so the chain ends quietly once the manager is destroyed. CopyValues fills
 * Data and finishes with the log dump and the force-update rule, which reads the text just copied.
 */
#include "services/remoteconfig/RemoteConfigMgr.h"

#include <charconv>
#include <chrono>
#include <map>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "framework/messages/EventManager.h"
#include "framework/messages/NormalEventInvoker.h"
#include "framework/utils/StringUtility.h"
#include "sdk/Registry.h"
#include "sdk/analytics/App.h"
#include "services/analytics/FirebaseAnalyticsObj.h"

namespace {

using Sdk::Analytics::DefaultValue;
using Sdk::Analytics::FetchStatus;

// The result is a view into the argument and must not outlive it. Text made only of white space
// gives an empty view.
std::string_view Trim(std::string_view text) {
    const char* spaces = " \t\r\n\f\v";
    size_t first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(spaces);
    return text.substr(first, last - first + 1);
}

// substr cuts the count to what is there, so a text shorter than the prefix compares unequal
// instead of failing.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

const char* TrueFalse(bool b) {
    return b ? "True" : "False";
}

// Changes A to Z alone, independent of the locale.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

void RemoteConfigMgr::OnInit() {
    invoker_ = gameObject()->AddComponent<NormalEventInvoker>();
    // The invoker can only be added to an initialised EventManager, so it is brought up here if no
    // one has done so.
    if (!EventManager::IsInitial()) EventManager::Initialize();
    EventManager::AddInvoker(NormalEventName::GetRemoteConfig, invoker_.Get());
}

void RemoteConfigMgr::OnDestroy() {
    // The invoker is missing if OnInit never ran, and the EventManager may already have been shut
    // down; removal needs both.
    if (invoker_ && EventManager::IsInitial())
        EventManager::RemoveInvoker(NormalEventName::GetRemoteConfig, invoker_.Get());
}

void RemoteConfigMgr::AsyncInit() {
    Engine::Debug::Log("RemoteConfigMgr Init");
    Tavoro::FirebaseAnalyticsObj* analytics =
        Tavoro::FirebaseAnalyticsObj::HasInstance() ? Tavoro::FirebaseAnalyticsObj::Instance() : nullptr;
    // Another check is already running, so nothing starts here. The chain begins later, when
    // ResumeAfterAnalytics is called.
    if (analytics && analytics->IsCheckingDependency()) {
        state_->isInitialized = false;
        isWaitingForCheckDependency_ = true;
        return;
    }
    if (analytics && analytics->IsInitialized()) {
        state_->isInitialized = true;
        isWaitingForCheckDependency_ = false;
        InitRemoteConfig();
        return;
    }
    isWaitingForCheckDependency_ = false;
    // The continuation holds the state by shared ownership, so setting the flag from the worker
    // stays valid even if the manager has been destroyed meanwhile. The Ref is merely passed on
    // there and is first resolved on the main thread.
    std::shared_ptr<State> state = state_;
    Engine::Ref<RemoteConfigMgr> self(this);
    Sdk::Registry::AnalyticsApp().CheckAndFixDependenciesAsync().ContinueWith(
        [state, self](const Sdk::Analytics::DependencyStatus& status) {
            std::string name(Sdk::Analytics::DependencyStatusName(status));
            Engine::Debug::Log("RemoteConfigMgr ContinueWith " + name);
            if (status != Sdk::Analytics::DependencyStatus::Available) {
                // The chain ends here: both the initialised and the fetch-complete flag stay
                // false, and Data keeps its in-app values.
                Engine::Debug::LogError(
                    Engine::Format("RemoteConfigMgr: dependencies not available: {0}", name));
                return;
            }
            Engine::Debug::Log("RemoteConfigMgr Available");
            state->isInitialized = true;
            BeginChain(self);
        });
}

void RemoteConfigMgr::ResumeAfterAnalytics() {
    isWaitingForCheckDependency_ = false;
    state_->isInitialized = true;
    InitRemoteConfig();
}

void RemoteConfigMgr::InitRemoteConfig() {
    BeginChain(Engine::Ref<RemoteConfigMgr>(this));
}

void RemoteConfigMgr::BeginChain(Engine::Ref<RemoteConfigMgr> self) {
    // "force_update" has no default: without a server value it reads as empty text.
    std::map<std::string, DefaultValue> defaults{
        {INTER_AD_CAPPING_TIME, int64_t{12}},
        {OPEN_AD_CAPPING_TIME, int64_t{35}},
        {OPEN_AD_ID, std::string()},
        {NATIVE_AD_ID, std::string()},
        {MREC_AD_ID, std::string()},
        {OPEN_AD_ON_OFF, false},
        {BANNER_AD_ON_OFF, true},
        {NATIVE_AD_ON_OFF, true},
        {MREC_AD_ON_OFF, true},
        {INTER_AD_ON_OFF, true},
        {LEVEL_SHOW_RATE, int64_t{1}},
        {SHOW_RATE_OFF_COUNTRY, false},
        {ON_OFF_INTERNET_CHECKING, true},
        {TIME_REFRESH_BANNER, int64_t{30}},
        {ON_OFF_COLLAP, true},
        {UNLOCK_BY_REWARDED, false},
        {TIME_AUTO_CLOSE_COLLAP_BANNER, int64_t{10}},
    };
    // The fetch waits until the defaults are set, so a key the server does not send has a value to
    // fall back on. The result itself is not looked at.
    Sdk::Registry::RemoteConfig().SetDefaultsAsync(defaults).ContinueWithOnMainThread([self](const bool&) {
        if (RemoteConfigMgr* mgr = self.Get()) mgr->FetchDataAsync();
    });
}

Sdk::Future<FetchStatus> RemoteConfigMgr::FetchDataAsync() {
    Engine::Ref<RemoteConfigMgr> self(this);
    // Zero is the age up to which cached values would be accepted, so the server is asked each
    // time.
    auto fetch = Sdk::Registry::RemoteConfig().FetchAsync(std::chrono::seconds(0));
    fetch.ContinueWithOnMainThread([self](const FetchStatus& status) {
        if (RemoteConfigMgr* mgr = self.Get()) mgr->FetchComplete(status);
    });
    // This future completes with the fetch, before the values are activated and copied; waiting on
    // it is not waiting for Data.
    return fetch;
}

void RemoteConfigMgr::FetchComplete(FetchStatus) {
    auto& service = Sdk::Registry::RemoteConfig();
    // The service's own record of the last fetch decides, not the status passed in. Fetched values
    // are not readable until they are activated, which is why the copy hangs on the activation.
    if (service.LastFetchStatus() == FetchStatus::Success) {
        Engine::Ref<RemoteConfigMgr> self(this);
        service.ActivateAsync().ContinueWithOnMainThread([self](const bool&) {
            if (RemoteConfigMgr* mgr = self.Get()) mgr->CopyValues();
        });
    }
    // Set after a failed fetch too, and possibly before the activation has finished. It says that
    // the fetch was answered, not that Data is new.
    isFetchDataComplete_ = true;
}

std::string RemoteConfigMgr::FirebaseToString(const std::string& key) const {
    return std::string(Trim(Sdk::Registry::RemoteConfig().GetValue(key).text));
}

std::optional<int32_t> RemoteConfigMgr::ParseInt(std::string_view digits) {
    // from_chars accepts a minus sign but no plus, so one plus is removed first: "+5" gives 5 and
    // "++5" gives nothing.
    if (StartsWith(digits, "+")) digits.remove_prefix(1);
    int32_t value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be used up and fit 32 bits: "12.5" stops at the point, "3000000000"
    // overflows and an empty text has no digits, so all three are refused.
    if (digits.empty() || StartsWith(digits, "+") || ec != std::errc() ||
        end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

// Words and digits such as "yes" or "1" are refused, not read as true.
std::optional<bool> RemoteConfigMgr::ParseBool(std::string_view text) {
    std::string lower = Lower(text);
    if (lower == "true") return true;
    if (lower == "false") return false;
    return std::nullopt;
}

int32_t RemoteConfigMgr::FirebaseToInt(const std::string& key) const {
    std::string text = FirebaseToString(key);
    if (auto value = ParseInt(text)) return *value;
    // Thrown instead of returning a fallback, so that CopyValues can stop and name the key in its
    // log line.
    throw std::invalid_argument(Engine::Format("'{0}' is not a whole number: '{1}'", key, text));
}

bool RemoteConfigMgr::FirebaseToBool(const std::string& key) const {
    std::string text = FirebaseToString(key);
    if (auto value = ParseBool(text)) return *value;
    throw std::invalid_argument(Engine::Format("'{0}' is not a truth value: '{1}'", key, text));
}

void RemoteConfigMgr::CopyValues() {
    // A value that does not parse ends the copy there: the keys before it keep their new values,
    // it and the ones after keep what they held, and neither the dump nor the rule runs.
    try {
        // The right side is evaluated before the field is written, so a failing key leaves its own
        // field untouched. If native_ad_on_off holds "1", bannerAdOnOff is already new while
        // nativeAdOnOff and mrecAdOnOff keep their earlier values.
        Data.interAdCappingTime = FirebaseToInt(INTER_AD_CAPPING_TIME);
        Data.openAdCappingTime = FirebaseToInt(OPEN_AD_CAPPING_TIME);
        Data.openAdId = FirebaseToString(OPEN_AD_ID);
        Data.nativeAdId = FirebaseToString(NATIVE_AD_ID);
        Data.mrecAdId = FirebaseToString(MREC_AD_ID);
        Data.openAdOnOff = FirebaseToBool(OPEN_AD_ON_OFF);
        Data.bannerAdOnOff = FirebaseToBool(BANNER_AD_ON_OFF);
        Data.nativeAdOnOff = FirebaseToBool(NATIVE_AD_ON_OFF);
        Data.mrecAdOnOff = FirebaseToBool(MREC_AD_ON_OFF);
        Data.interAdOnOff = FirebaseToBool(INTER_AD_ON_OFF);
        Data.levelShowRate = FirebaseToInt(LEVEL_SHOW_RATE);
        Data.showRateOffCountry = FirebaseToBool(SHOW_RATE_OFF_COUNTRY);
        Data.onOffInternetChecking = FirebaseToBool(ON_OFF_INTERNET_CHECKING);
        Data.timeRefreshBanner = FirebaseToInt(TIME_REFRESH_BANNER);
        Data.onOffCollap = FirebaseToBool(ON_OFF_COLLAP);
        Data.unlockByRewarded = FirebaseToBool(UNLOCK_BY_REWARDED);
        Data.timeAutoCloseCollapBanner = FirebaseToInt(TIME_AUTO_CLOSE_COLLAP_BANNER);
        // Being last, the rule text is taken over only when the numbers and truth values before it
        // have parsed.
        Data.forceUpdate = FirebaseToString(FORCE_UPDATE);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(Engine::Format(
            "RemoteConfigMgr: remote value {0}; the copy stops there and the rest keep their values",
            e.what()));
        return;
    }
    DisplayData();
    SolveForceUpdateData();
}

// Prints from Data, not from the service, so the log shows what the game now holds.
void RemoteConfigMgr::DisplayData() const {
    auto line = [](const char* key, const std::string& value) {
        Engine::Debug::Log(Engine::Format("{0} {1}", key, value));
    };
    line(INTER_AD_CAPPING_TIME, std::to_string(Data.interAdCappingTime));
    line(OPEN_AD_CAPPING_TIME, std::to_string(Data.openAdCappingTime));
    line(OPEN_AD_ID, Data.openAdId);
    line(NATIVE_AD_ID, Data.nativeAdId);
    line(MREC_AD_ID, Data.mrecAdId);
    line(OPEN_AD_ON_OFF, TrueFalse(Data.openAdOnOff));
    line(BANNER_AD_ON_OFF, TrueFalse(Data.bannerAdOnOff));
    line(NATIVE_AD_ON_OFF, TrueFalse(Data.nativeAdOnOff));
    line(INTER_AD_ON_OFF, TrueFalse(Data.interAdOnOff));
    line(MREC_AD_ON_OFF, TrueFalse(Data.mrecAdOnOff));
    line(LEVEL_SHOW_RATE, std::to_string(Data.levelShowRate));
    line(SHOW_RATE_OFF_COUNTRY, TrueFalse(Data.showRateOffCountry));
    line(TIME_REFRESH_BANNER, std::to_string(Data.timeRefreshBanner));
    line(FORCE_UPDATE, Data.forceUpdate);
}

void RemoteConfigMgr::SolveForceUpdateData() {
    SolveForceUpdateData(Engine::Application::Version());
}

// Reads the rule from left to right. A "<" or "<=" item sets the flag either way, so a later one
// overrides what came before; "=" can only turn it on; a bare version turns it on and ends the
// rule. With "<1.2.0,=1.3.0", version 1.1.0 is forced by the first item, 1.3.0 by the second, and
// 1.2.5 is not forced.
void RemoteConfigMgr::SolveForceUpdateData(const std::string& appVersion) {
    if (Data.forceUpdate.empty()) {
        isForceUpdate_ = false;
        return;
    }
    // The items are views into Data.forceUpdate, which must not change during the loop.
    std::string_view rule = Data.forceUpdate;
    size_t start = 0;
    while (start <= rule.size()) {
        size_t comma = rule.find(',', start);
        std::string_view item = Trim(
            rule.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        // After the last item the start moves past the end, which stops the loop. A trailing comma
        // still yields one empty item.
        start = comma == std::string_view::npos ? rule.size() + 1 : comma + 1;

        // The longer sign is tested first, because "<=" also starts with "<".
        bool orEqual = StartsWith(item, "<=");
        if (orEqual || StartsWith(item, "<")) {
            std::string_view w = item.substr(orEqual ? 2 : 1);
            auto order = StringUtility::TryCompareVersion(appVersion, w);
            if (!order) {
                // A version that is not made of whole numbers ends the rule where it stands.
                Engine::Debug::LogError(
                    Engine::Format("RemoteConfigMgr: force_update item '{0}' cannot be compared with version "
                                   "'{1}'; the rule "
                                   "stops there",
                                   item, appVersion));
                return;
            }
            isForceUpdate_ = orEqual ? *order <= 0 : *order == -1;
        } else if (StartsWith(item, "=")) {
            // Compared as text, not as a version: "=1.0" does not match 1.0.0.
            if (appVersion == item.substr(1)) isForceUpdate_ = true;
        } else if (appVersion == item) {
            isForceUpdate_ = true;
            // Ending here protects the match from later items. On 1.2.0 the rule "1.2.0,<1.0.0"
            // stays on, whereas "=1.2.0,<1.0.0" is switched off by its second item.
            break;
        }
    }
    Engine::Debug::Log(Engine::Format("SolveForceUpdateData {0}{1}", appVersion, TrueFalse(isForceUpdate_)));
}
