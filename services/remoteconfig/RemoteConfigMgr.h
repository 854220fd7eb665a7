#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "framework/singletons/Singleton.h"
#include "sdk/analytics/RemoteConfig.h"
#include "services/remoteconfig/FirebaseRemoteData.h"

class NormalEventInvoker;

// The client of the remote configuration: hands the service the in-app defaults, fetches the
// server's values (never from a cached copy), activates them, copies them into Data, writes them
// to the log and evaluates the force-update rule. It waits for the analytics back end's dependency
// check when that is running, starts at once when analytics has initialised, and checks by itself
// otherwise; the chain runs once. Every step after the defaults runs on the main thread, so Data
// and the flags are written only there.
class RemoteConfigMgr : public Singleton<RemoteConfigMgr> {
public:
    static constexpr const char* INTER_AD_CAPPING_TIME = "inter_ad_capping_time";
    static constexpr const char* OPEN_AD_CAPPING_TIME = "open_ad_capping_time";
    static constexpr const char* OPEN_AD_ID = "open_ad_id";
    static constexpr const char* NATIVE_AD_ID = "native_ad_id";
    static constexpr const char* MREC_AD_ID = "mrec_ad_id";
    static constexpr const char* OPEN_AD_ON_OFF = "open_ad_on_off";
    static constexpr const char* BANNER_AD_ON_OFF = "banner_ad_on_off";
    static constexpr const char* NATIVE_AD_ON_OFF = "native_ad_on_off";
    static constexpr const char* MREC_AD_ON_OFF = "mrec_ad_on_off";
    static constexpr const char* INTER_AD_ON_OFF = "inter_ad_on_off";
    static constexpr const char* LEVEL_SHOW_RATE = "level_show_rate";
    static constexpr const char* SHOW_RATE_OFF_COUNTRY = "show_rate_off_country";
    static constexpr const char* ON_OFF_INTERNET_CHECKING = "on_off_internet_checking";
    static constexpr const char* TIME_AUTO_CLOSE_COLLAP_BANNER = "time_auto_close_collap_banner";
    static constexpr const char* TIME_REFRESH_BANNER = "time_refresh_banner";
    static constexpr const char* ON_OFF_COLLAP = "on_off_collap";
    static constexpr const char* UNLOCK_BY_REWARDED = "unlock_by_rewarded";
    static constexpr const char* FORCE_UPDATE = "force_update";

    FirebaseRemoteData Data;

    void OnInit() override;
    void OnDestroy() override;

    // Called once by the start-up; returns at once.
    void AsyncInit();
    // The analytics back end's hand-over to a manager that waits for its check (main thread).
    void ResumeAfterAnalytics();
    void InitRemoteConfig();
    Sdk::Future<Sdk::Analytics::FetchStatus> FetchDataAsync();
    void FetchComplete(Sdk::Analytics::FetchStatus status);

    // The activated value of a key, trimmed. A value that does not parse throws std::invalid_argument.
    std::string FirebaseToString(const std::string& key) const;
    int32_t FirebaseToInt(const std::string& key) const;
    bool FirebaseToBool(const std::string& key) const;
    // The rules the two above apply to a trimmed value: a whole 32-bit number with an optional
    // "+", and "true" or "false" in any case. Nullopt for anything else.
    static std::optional<int32_t> ParseInt(std::string_view text);
    static std::optional<bool> ParseBool(std::string_view text);

    void DisplayData() const;
    void SolveForceUpdateData();
    // The rule against a given app version (the overload above uses the running app's).
    void SolveForceUpdateData(const std::string& appVersion);

    bool IsForceUpdate() const { return isForceUpdate_; }
    bool IsFetchDataComplete() const { return isFetchDataComplete_; }
    bool IsInitialized() const { return state_->isInitialized.load(); }
    bool IsWaitingForCheckDependency() const { return isWaitingForCheckDependency_; }

private:
    // Shared with the own dependency check's continuation, which runs on a worker thread.
    struct State {
        std::atomic<bool> isInitialized{false};
    };
    // The defaults step; may run on the worker of the own check, so it touches no component.
    static void BeginChain(Engine::Ref<RemoteConfigMgr> self);
    void CopyValues();

    std::shared_ptr<State> state_ = std::make_shared<State>();
    bool isForceUpdate_ = false;
    bool isFetchDataComplete_ = false;
    bool isWaitingForCheckDependency_ = false;
    Engine::Ref<NormalEventInvoker> invoker_;
};
