/*
 * Declares the operations that TrackingManager forwards to the back ends registered with it. All
 * of them are pure virtual, so a concrete back end must define each one, with an empty body where
 * its service has no matching event. TrackingManager keeps plain pointers to these objects and
 * does not own them, so an implementation has to be withdrawn through ClearObject before it is
 * destroyed.
 */
#pragma once

#include <string>
#include <vector>

#include "services/analytics/MParameter.h"
#include "services/analytics/TrackingEnums.h"

namespace Tavoro {

// An analytics back end: turns each operation into events of one concrete service.
class ITrackingObject {
public:
    // Virtual so that deleting through this interface runs the implementation's own destructor.
    virtual ~ITrackingObject() = default;

    virtual void AnalyticsLevelUp(int level) = 0;
    virtual void AnalyticsCompleteTutorial() = 0;
    virtual void AnalyticsAds(AdUnitType adUnitType, AdEventType adEventType, const std::string& placement,
                              const std::string& errorMsg, const std::string& addInfo) = 0;
    virtual void AnalyticsEvent(const std::string& eventName, const std::string& data) = 0;
    virtual void AnalyticsInitIronSourceSDK(const std::string& appKey) = 0;
    // The number and text forms are separate operations: the facade forwards an id in the form it
    // was given, so a back end must handle both.
    virtual void AnalyticsEarnVirtual(int itemId, int number) = 0;
    virtual void AnalyticsSpendVirtual(int itemId, int number) = 0;
    virtual void AnalyticsEarnVirtual(const std::string& itemId, int number) = 0;
    virtual void AnalyticsSpendVirtual(const std::string& itemId, int number) = 0;
    virtual void AnalyticsReceiveFreeGift(bool x2) = 0;
    virtual void SetUserID(const std::string& userId) = 0;
    virtual void AnalyticsEventWithParameter(const std::string& name,
                                             const std::vector<MParameter>& parameters) = 0;
    virtual void AnalyticsAdRevenue(EMediationType mediationType, const std::string& network,
                                    const std::string& adId, const std::string& adType,
                                    const std::string& adPlacement, double revenue,
                                    const std::string& currency) = 0;
};

}  // namespace Tavoro
