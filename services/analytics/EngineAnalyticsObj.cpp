/*
 * Implements the tracking interface without sending anything anywhere. Level, tutorial, advert and
 * plain events build their parameters and drop them, while the currency, gift, user id, parameter
 * list and revenue calls throw std::logic_error through one helper. A caller must therefore keep
 * the second group away from this object or be ready to catch.
 */
#include "services/analytics/EngineAnalyticsObj.h"

#include <map>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/device/DeviceId.h"
#include "engine/time/Task.h"
#include "services/analytics/TrackingManager.h"

namespace Tavoro {
namespace {

using Map = std::map<std::string, std::string>;

// A coroutine that lets one frame pass before it logs, so the line comes after the frame in which
// the object was set up.
Engine::Task<void> LogStart() {
    co_await Engine::Tasks::Frames(1);
    Engine::Debug::Log("EngineAnalyticsObj Start");
}

// Marked noreturn because it always throws; the operation's name goes into the message, as in
// "EngineAnalyticsObj SetUserID is not supported".
[[noreturn]] void NotSupported(const char* operation) {
    throw std::logic_error(Engine::Format("EngineAnalyticsObj {0} is not supported", operation));
}

// The engine's own analytics is not part of this build: the maps are built and dropped.
void Keep(const Map&) {}

}  // namespace

void EngineAnalyticsObj::OnInit() {
    // The task is not awaited, so OnInit does not wait for the log line.
    LogStart();
}

void EngineAnalyticsObj::OnDestroy() {
    // Has the facade clear this object's pointer before the object goes away.
    TrackingManager::ClearObject(this);
}

void EngineAnalyticsObj::AnalyticsLevelUp(int level) {
    Engine::Debug::Log(Engine::Format("AnalyticsLevelUp {0}", level));
    Engine::Debug::Log("EngineAnalyticsObj AnalyticsLevelUp built");
    Keep({{"currLv", MParameter::Text(level)}});
}

void EngineAnalyticsObj::AnalyticsCompleteTutorial() {
    Engine::Debug::Log("EngineAnalyticsObj AnalyticsCompleteTutorial");
    // The arguments are still evaluated although the map is dropped, so the device id is really
    // fetched here.
    Keep({{"DeviceId", Engine::DeviceId::Get()}});
}

// The unit type is left unnamed because it has no entry in the map; only the event type is turned
// into text.
void EngineAnalyticsObj::AnalyticsAds(AdUnitType, AdEventType adEventType, const std::string& placement,
                                      const std::string& errorMsg, const std::string& addInfo) {
    Keep({{"AdEventType", ToString(adEventType)},
          {"Placement", placement},
          {"AdInfo", addInfo},
          {"ErrorMsg", errorMsg}});
}

// The event name is ignored and only the data reaches the map.
void EngineAnalyticsObj::AnalyticsEvent(const std::string&, const std::string& data) {
    Keep({{"data", data}});
}

void EngineAnalyticsObj::AnalyticsInitIronSourceSDK(const std::string& appKey) {
    Keep({{"data", appKey}});
}

void EngineAnalyticsObj::AnalyticsEarnVirtual(int, int) {
    NotSupported("AnalyticsEarnVirtual");
}
void EngineAnalyticsObj::AnalyticsSpendVirtual(int, int) {
    NotSupported("AnalyticsSpendVirtual");
}
// Both overloads pass the same name, so the exception's message does not tell which of them was
// called.
void EngineAnalyticsObj::AnalyticsEarnVirtual(const std::string&, int) {
    NotSupported("AnalyticsEarnVirtual");
}
void EngineAnalyticsObj::AnalyticsSpendVirtual(const std::string&, int) {
    NotSupported("AnalyticsSpendVirtual");
}
void EngineAnalyticsObj::AnalyticsReceiveFreeGift(bool) {
    NotSupported("AnalyticsReceiveFreeGift");
}
void EngineAnalyticsObj::SetUserID(const std::string&) {
    NotSupported("SetUserID");
}
void EngineAnalyticsObj::AnalyticsEventWithParameter(const std::string&, const std::vector<MParameter>&) {
    NotSupported("AnalyticsEventWithParameter");
}
void EngineAnalyticsObj::AnalyticsAdRevenue(EMediationType, const std::string&, const std::string&,
                                            const std::string&, const std::string&, double,
                                            const std::string&) {
    NotSupported("AnalyticsAdRevenue");
}

}  // namespace Tavoro
