/*
 * Translates the tracking interface into calls on the registry's attribution client. Most methods
 * build a string map and go through one local helper, while the user id and the advert revenue use
 * client calls of their own. The object holds no data; its only tie to the rest is its
 * registration with the tracking facade, made in OnInit and withdrawn in OnDestroy.
 */
#include "services/analytics/AppsFlyerAnalyticsObj.h"

#include "engine/base/Log.h"
#include "engine/device/DeviceId.h"
#include "sdk/Registry.h"
#include "sdk/attribution/Attribution.h"
#include "services/analytics/TrackingManager.h"

namespace Tavoro {
namespace {

void Send(const std::string& name, const std::map<std::string, std::string>& values) {
    Sdk::Registry::AttributionClient().SendEvent(name, values);
}

}  // namespace

void AppsFlyerAnalyticsObj::OnInit() {
    TrackingManager::SetAppsflyerObject(this);
}

void AppsFlyerAnalyticsObj::OnDestroy() {
    // Pairs with OnInit: the facade gets the same pointer again, now to be cleared because the
    // object is going away.
    TrackingManager::ClearObject(this);
}

void AppsFlyerAnalyticsObj::AnalyticsLevelUp(int level) {
    Send("af_level_achieved", {{"af_level", MParameter::Text(level)}});
}

void AppsFlyerAnalyticsObj::AnalyticsCompleteTutorial() {
    Send("af_tutorial_completion", {{"af_user", Engine::DeviceId::Get()}});
}

void AppsFlyerAnalyticsObj::AnalyticsAds(AdUnitType adUnitType, AdEventType adEventType,
                                         const std::string& placement, const std::string& errorMsg,
                                         const std::string& addInfo) {
    // The same name is used for the event and for the log line below, so the log shows exactly
    // what was sent.
    std::string name = "af_ad_" + ToString(adUnitType) + "_" + ToString(adEventType);
    Send(name, {{"af_placement", placement}, {"af_adInfo", addInfo}, {"af_errormsg", errorMsg}});
    Engine::Debug::Log("af_checking:[AnalyticsAds]::->" + name);
}

void AppsFlyerAnalyticsObj::AnalyticsEvent(const std::string& eventName, const std::string& data) {
    Send(eventName, {{"af_data", data}});
}

void AppsFlyerAnalyticsObj::AnalyticsInitIronSourceSDK(const std::string& appKey) {
    Send("InitIronSourceSDK", {{"data", appKey}});
}

void AppsFlyerAnalyticsObj::AnalyticsEarnVirtual(int itemId, int number) {
    // The numeric id is sent as text under the same event and key as the string overload, so id 7
    // and id "7" give the same event.
    Send("af_earn_virtual", {{"item_id", MParameter::Text(itemId)}, {"number", MParameter::Text(number)}});
}

void AppsFlyerAnalyticsObj::AnalyticsSpendVirtual(int itemId, int number) {
    Send("af_spend_virtual", {{"item_id", MParameter::Text(itemId)}, {"number", MParameter::Text(number)}});
}

void AppsFlyerAnalyticsObj::AnalyticsEarnVirtual(const std::string& itemId, int number) {
    Send("af_earn_virtual", {{"item_id", itemId}, {"number", MParameter::Text(number)}});
}

void AppsFlyerAnalyticsObj::AnalyticsSpendVirtual(const std::string& itemId, int number) {
    Send("af_spend_virtual", {{"item_id", itemId}, {"number", MParameter::Text(number)}});
}

void AppsFlyerAnalyticsObj::AnalyticsReceiveFreeGift(bool x2) {
    Send("af_receive_freegift", {{"x2", MParameter::Text(x2)}});
}

void AppsFlyerAnalyticsObj::SetUserID(const std::string& userId) {
    Sdk::Registry::AttributionClient().SetCustomerUserId(userId);
}

void AppsFlyerAnalyticsObj::AnalyticsEventWithParameter(const std::string& name,
                                                        const std::vector<MParameter>& parameters) {
    std::map<std::string, std::string> values;
    for (const auto& p : parameters) {
        // emplace leaves an existing key alone, so the first value wins: for a=1 followed by a=2,
        // the event carries a=1 and the second one only causes the warning.
        if (!values.emplace(p.key, p.value).second)
            Engine::Debug::LogWarning(Engine::Format(
                "AppsFlyerAnalyticsObj {0}: parameter '{1}' given twice; the first is sent", name, p.key));
    }
    // The map is sorted by key, so the order in which the caller listed the parameters is not
    // kept.
    Send(name, values);
    Engine::Debug::Log("af_checking:[AnalyticsEventWithParameter]::->" + name);
}

void AppsFlyerAnalyticsObj::AnalyticsAdRevenue(EMediationType mediationType, const std::string& network,
                                               const std::string& adId, const std::string& adType,
                                               const std::string& adPlacement, double revenue,
                                               const std::string& currency) {
    Sdk::Attribution::AdRevenueData data;
    data.monetizationNetwork = "monetizationNetworkEx";
    // The enum's number itself is sent, so renumbering EMediationType would change what is
    // reported.
    data.mediationNetwork = static_cast<int>(mediationType);
    data.currencyIso4217Code = currency;
    data.eventRevenue = revenue;
    // Revenue and currency travel in the data struct, while the details of the advert go beside it
    // as text pairs.
    Sdk::Registry::AttributionClient().LogAdRevenue(
        data, {{"country", ""}, {"ad_unit", adId}, {"ad_type", adType}, {"placement", adPlacement}});
}

}  // namespace Tavoro
