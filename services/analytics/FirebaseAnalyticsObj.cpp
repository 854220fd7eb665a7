/*
 * Sends tracking calls to the product-analytics client and carries that service through its
 * start-up. Start-up runs through AsyncInit, ContinueCheck, InitializeFirebase and HandOver in
 * that order: the first on the caller's thread, the next two inside the check's continuation, the
 * last posted to the main thread. Progress is kept in a State block that the continuation co-owns.
 * The event methods do not look at that progress; they build a parameter list and pass it on.
 */
#include "services/analytics/FirebaseAnalyticsObj.h"

#include <chrono>

#include "engine/base/Log.h"
#include "engine/device/DeviceId.h"
#include "engine/time/MainThread.h"
#include "framework/utils/StringUtility.h"
#include "sdk/Registry.h"
#include "sdk/analytics/AnalyticsClient.h"
#include "services/analytics/FirebaseMessageObject.h"
#include "services/analytics/TrackingManager.h"
#include "services/remoteconfig/RemoteConfigMgr.h"

namespace Tavoro {
namespace {

using Sdk::Analytics::Parameter;
namespace Names = Sdk::Analytics::Names;

// The first `limit` characters, counting a UTF-8 sequence as one, so a cut never splits one.
std::string FirstCharacters(const std::string& text, size_t limit) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a UTF-8 sequence and are not counted. "é" is C3 A9,
        // and A9 & C0 gives 80, so only C3 counts.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        // The test uses the count before the increment, so the cut falls just before character
        // limit + 1. With limit 2 and "aéb", 'a' and C3 raise the count to 2, then 'b' at byte 3
        // matches and the result is the three bytes of "aé".
        if (count++ == limit) return text.substr(0, i);
    }
    // Reached when the text has no more than `limit` characters, an empty text included; it is
    // returned whole.
    return text;
}

void Send(const std::string& name, const std::vector<Parameter>& parameters) {
    Sdk::Registry::AnalyticsClient().LogEvent(name, parameters);
}

}  // namespace

void FirebaseAnalyticsObj::AsyncInit() {
    // Set before the check starts: a quick answer clears the flag, and setting it afterwards could
    // overwrite that and leave the check looking unfinished.
    state_->isCheckingDependency = true;
    // The lambda captures this copy instead of reaching through `this`, so the flags it writes
    // outlive the component.
    std::shared_ptr<State> state = state_;
    // The worker steps only pass this reference along; HandOver is the one that tests and uses it.
    Engine::Ref<FirebaseAnalyticsObj> self(this);
    Sdk::Registry::AnalyticsApp().CheckAndFixDependenciesAsync().ContinueWith(
        [state, self](const Sdk::Analytics::DependencyStatus& status) {
            ContinueCheck(state, self, status);
        });
    TrackingManager::SetFirebaseObject(this);
}

void FirebaseAnalyticsObj::ContinueCheck(const std::shared_ptr<State>& state,
                                         Engine::Ref<FirebaseAnalyticsObj> self,
                                         Sdk::Analytics::DependencyStatus status) {
    // Cleared for either outcome, so a failed check does not look as if it were still running. On
    // failure firebaseInitialized stays false and the later steps are not run.
    state->isCheckingDependency = false;
    std::string name(Sdk::Analytics::DependencyStatusName(status));
    Engine::Debug::Log("FirebaseAnalyticsObj ContinueWith " + name);
    if (status != Sdk::Analytics::DependencyStatus::Available) {
        Engine::Debug::LogError(Engine::Format("Could not resolve all Firebase dependencies: {0}", name));
        return;
    }
    // Kept in the shared state, so the handle lives as long as the component or a continuation
    // still holds that state.
    state->app = Sdk::Registry::AnalyticsApp().DefaultInstance();
    InitializeFirebase(state, self);
}

void FirebaseAnalyticsObj::InitializeFirebase(const std::shared_ptr<State>& state,
                                              Engine::Ref<FirebaseAnalyticsObj> self) {
    auto& client = Sdk::Registry::AnalyticsClient();
    Engine::Debug::Log("Enabling data collection.");
    client.SetAnalyticsCollectionEnabled(true);
    Engine::Debug::Log("Set user properties.");
    client.SetUserProperty(Names::UserPropertySignUpMethod, "Google");
    client.SetSessionTimeoutDuration(std::chrono::minutes(30));
    // Set after the collection, user property and session timeout calls, so whoever reads true
    // knows that all of them have been made.
    state->firebaseInitialized = true;
    // Finding or creating the two managers may create scene objects: main thread only.
    Engine::MainThread::Post([self] { HandOver(self); });
}

void FirebaseAnalyticsObj::HandOver(Engine::Ref<FirebaseAnalyticsObj> self) {
    // The post runs later than the worker's call, and the component may be gone by then; in that
    // case neither manager is touched.
    if (!self) return;
    ::FirebaseMessageObject* push = ::FirebaseMessageObject::Instance();
    // The test keeps the handlers from being set up twice. A push object first created by
    // Instance() finds the check over and the service initialised, subscribes in its own OnInit
    // and is not waiting; one created during the check is waiting and is resumed here.
    if (push->IsWaitingForCheckDependency()) push->SetupCallback();
    ::RemoteConfigMgr* remote = ::RemoteConfigMgr::Instance();
    // The same rule applies: only a manager that put itself on hold during the check is resumed.
    if (remote->IsWaitingForCheckDependency()) remote->ResumeAfterAnalytics();
}

void FirebaseAnalyticsObj::OnDestroy() {
    TrackingManager::ClearObject(this);
}

void FirebaseAnalyticsObj::AnalyticsLevelUp(int level) {
    // The level is passed as a number here, whereas the attribution back end turns it into text.
    Send(Names::EventLevelUp, {{Names::ParameterLevel, level}});
}

void FirebaseAnalyticsObj::AnalyticsCompleteTutorial() {
    // The device id is what fills the event's character parameter.
    Send(Names::EventTutorialComplete, {{Names::ParameterCharacter, Engine::DeviceId::Get()}});
}

void FirebaseAnalyticsObj::AnalyticsAds(AdUnitType adUnitType, AdEventType adEventType,
                                        const std::string& placement, const std::string& errorMsg,
                                        const std::string& addInfo) {
    // Only the info text is shortened; placement and error message go out at full length. An info
    // text of 120 plain ASCII characters leaves as its first 90.
    Send("Ads_" + ToString(adUnitType) + "_" + ToString(adEventType),
         {{"placement", placement},
          {"ad_info", FirstCharacters(addInfo, kAdInfoLimit)},
          {"error_message", errorMsg}});
}

void FirebaseAnalyticsObj::AnalyticsEvent(const std::string& eventName, const std::string& data) {
    Send(eventName, {{"data", data}});
}

void FirebaseAnalyticsObj::AnalyticsInitIronSourceSDK(const std::string& appKey) {
    Send("InitIronSourceSDK", {{"id", appKey}});
}

void FirebaseAnalyticsObj::AnalyticsEarnVirtual(int itemId, int number) {
    // The id stays a number here, while the string overload sends text under the same "item_id"
    // key, so one key can carry both types.
    Send(Names::EventEarnVirtualCurrency, {{"item_id", itemId}, {"number", number}});
}

void FirebaseAnalyticsObj::AnalyticsSpendVirtual(int itemId, int number) {
    Send(Names::EventSpendVirtualCurrency, {{"item_id", itemId}, {"number", number}});
}

void FirebaseAnalyticsObj::AnalyticsEarnVirtual(const std::string& itemId, int number) {
    Send(Names::EventEarnVirtualCurrency, {{"item_id", itemId}, {"number", number}});
}

void FirebaseAnalyticsObj::AnalyticsSpendVirtual(const std::string& itemId, int number) {
    Send(Names::EventSpendVirtualCurrency, {{"item_id", itemId}, {"number", number}});
}

void FirebaseAnalyticsObj::AnalyticsReceiveFreeGift(bool x2) {
    // The flag goes out as text, not as a number.
    Send("receive_free_gift", {{"useX2", MParameter::Text(x2)}});
}

void FirebaseAnalyticsObj::SetUserID(const std::string& userId) {
    Sdk::Registry::AnalyticsClient().SetUserId(userId);
}

void FirebaseAnalyticsObj::AnalyticsEventWithParameter(const std::string& name,
                                                       const std::vector<MParameter>& parameters) {
    // One loop builds both the coloured log line and the list to send, so the log shows the
    // parameters in the order they are sent.
    std::string line = "FIREBASE_LOG: " + StringUtility::B(StringUtility::Red(name)) + "-> ";
    std::vector<Parameter> sent;
    sent.reserve(parameters.size());
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0) line += ", ";
        line += "{ " + StringUtility::Yellow(parameters[i].key) + " : " +
                StringUtility::Orange(parameters[i].value) + " }";
        // Repeated keys are passed on as given, unlike in the attribution back end, whose map
        // keeps just the first.
        sent.emplace_back(parameters[i].key, parameters[i].value);
    }
    Engine::Debug::Log(line);
    Send(name, sent);
}

void FirebaseAnalyticsObj::AnalyticsAdRevenue(EMediationType mediationType, const std::string& network,
                                              const std::string& adId, const std::string& adType,
                                              const std::string& adPlacement, double revenue,
                                              const std::string& currency) {
    // Every type other than the first two is reported as "GoogleAdmob", so a value added to the
    // enum needs its own case here to show up under its own name.
    const char* platform = mediationType == EMediationType::ApplovinMax  ? "AppLovin"
                           : mediationType == EMediationType::IronSource ? "IronSource"
                                                                         : "GoogleAdmob";
    // The revenue is passed as a double, not as text, with its currency code as a parameter of its
    // own.
    Send(TrackingManager::AD_IMPRESSION, {{TrackingManager::AD_PLATFORM, platform},
                                          {TrackingManager::AD_SOURCE, network},
                                          {TrackingManager::AD_UNIT_ID, adId},
                                          {TrackingManager::AD_FORMAT, adType},
                                          {TrackingManager::PLACEMENT, adPlacement},
                                          {TrackingManager::VALUE, revenue},
                                          {TrackingManager::CURRENCY, currency}});
}

}  // namespace Tavoro
