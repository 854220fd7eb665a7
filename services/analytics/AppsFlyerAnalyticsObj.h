/*
 * Declares the attribution implementation of the tracking interface, a singleton that the facade
 * reaches through its ITrackingObject base. Calls are passed on as they come; nothing is queued or
 * remembered between them.
 */
#pragma once

#include <map>
#include <string>

#include "framework/singletons/Singleton.h"
#include "services/analytics/ITrackingObject.h"

namespace Tavoro {

// The attribution back end: registers itself with the facade when it is first created and sends
// every number as decimal text.
class AppsFlyerAnalyticsObj : public Singleton<AppsFlyerAnalyticsObj>, public ITrackingObject {
public:
    // OnInit and OnDestroy are a pair: the first gives the facade this object's pointer, the
    // second has it cleared.
    void OnInit() override;
    void OnDestroy() override;

    void AnalyticsLevelUp(int level) override;
    void AnalyticsCompleteTutorial() override;
    void AnalyticsAds(AdUnitType adUnitType, AdEventType adEventType, const std::string& placement,
                      const std::string& errorMsg, const std::string& addInfo) override;
    void AnalyticsEvent(const std::string& eventName, const std::string& data) override;
    void AnalyticsInitIronSourceSDK(const std::string& appKey) override;
    // The int and string overloads report the same events and differ only in how the item id is
    // given.
    void AnalyticsEarnVirtual(int itemId, int number) override;
    void AnalyticsSpendVirtual(int itemId, int number) override;
    void AnalyticsEarnVirtual(const std::string& itemId, int number) override;
    void AnalyticsSpendVirtual(const std::string& itemId, int number) override;
    void AnalyticsReceiveFreeGift(bool x2) override;
    void SetUserID(const std::string& userId) override;
    // Keys should be unique within one call; of a repeated key only the first value is sent.
    void AnalyticsEventWithParameter(const std::string& name,
                                     const std::vector<MParameter>& parameters) override;
    // Uses the client's separate revenue call instead of a named event.
    void AnalyticsAdRevenue(EMediationType mediationType, const std::string& network, const std::string& adId,
                            const std::string& adType, const std::string& adPlacement, double revenue,
                            const std::string& currency) override;
};

}  // namespace Tavoro
