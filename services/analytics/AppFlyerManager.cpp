/*
 * Turns static calls into named attribution events, each with a small map of text values, and
 * passes them through one local helper to the registry's attribution client. It keeps no state and
 * checks nothing before sending.
 */
#include "services/analytics/AppFlyerManager.h"

#include "engine/base/Log.h"
#include "engine/device/DeviceId.h"
#include "sdk/Registry.h"
#include "sdk/attribution/Attribution.h"
#include "services/analytics/MParameter.h"

namespace Tavoro {
namespace {

void Send(const std::string& name, const std::map<std::string, std::string>& values) {
    Sdk::Registry::AttributionClient().SendEvent(name, values);
}

}  // namespace

void AppFlyerManager::AnalyticsCompleteTutorial() {
    Send("af_tutorial_completion", {{"af_user", Engine::DeviceId::Get()}});
}

void AppFlyerManager::AnalyticsLevelUp(int level) {
    Engine::Debug::Log(Engine::Format("AppFlyerManager AnalyticsLevelUp {0}", level));
    // The map holds strings only, so the level has to be turned into text first.
    Send("af_level_achieved", {{"af_level", MParameter::Text(level)}});
}

void AppFlyerManager::AnalyticsAds(AdUnitType adUnitType, AdEventType adEventType,
                                   const std::string& placement, const std::string& errorMsg,
                                   const std::string& addInfo) {
    // The event name is joined from the two enum texts, so changing what ToString returns renames
    // the event. The keys also differ from AppsFlyerAnalyticsObj, which sends "af_placement" where
    // this sends "Placement".
    Send("Ads_" + ToString(adUnitType) + "_" + ToString(adEventType),
         {{"Placement", placement}, {"AdInfo", addInfo}, {"ErrorMsg", errorMsg}});
}

void AppFlyerManager::AnalyticsEvent(const std::string& eventName, const std::string& data) {
    Send(eventName, {{"data", data}});
}

void AppFlyerManager::AnalyticsInitIronSourceSDK(const std::string& appKey) {
    Send("InitIronSourceSDK", {{"data", appKey}});
}

}  // namespace Tavoro
