/*
 * Declares static senders for tutorial, level, advert and free-form events, which need no instance
 * and no set-up call of their own.
 */
#pragma once

#include <string>

#include "services/analytics/TrackingEnums.h"

namespace Tavoro {

// Direct attribution calls, past the facade's switches.
class AppFlyerManager {
public:
    static void AnalyticsCompleteTutorial();
    static void AnalyticsLevelUp(int level);
    static void AnalyticsAds(AdUnitType adUnitType, AdEventType adEventType, const std::string& placement,
                             const std::string& errorMsg, const std::string& addInfo);
    static void AnalyticsEvent(const std::string& eventName, const std::string& data);
    // The key given here travels as the event's "data" value.
    static void AnalyticsInitIronSourceSDK(const std::string& appKey);
};

}  // namespace Tavoro
