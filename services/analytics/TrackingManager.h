#pragma once

#include <string>
#include <vector>

#include "services/analytics/ITrackingObject.h"
#include "services/analytics/MParameter.h"
#include "services/analytics/TrackingEnums.h"

namespace Tavoro {

// The analytics facade the game, the template and the ad layer call. It fans each event out to
// the back ends that are switched on and present:
// - the plain operations go to the attribution, product-analytics and engine back ends in that
//   order, skipping silently a back end that is off or absent;
// - AnalyticsEventWithParameter and AnalyticsAdRevenue go to the product-analytics back end, then
//   the attribution back end; one that is on but absent logs "Firebase Object Null" or
//   "AppsFlyer Object Null".
// Main thread only. World::Reset switches everything off and empties the slots. A back end that
// throws is logged and the fan-out goes on.
class TrackingManager {
public:
    static constexpr const char* INIT_AD = "init_ad";
    static constexpr const char* AD_IMPRESSION = "ad_impression";
    static constexpr const char* RECEIVE_FREE_GIFT = "receive_free_gift";
    static constexpr const char* ADS_REWARD_OFFER = "ad_reward_offer";
    static constexpr const char* ADS_REWARD_CLICK = "ad_reward_click";
    static constexpr const char* ADS_REWARD_SHOW = "ad_reward_show";
    static constexpr const char* ADS_REWARD_SHOW_FAIL = "ad_reward_show_fail";
    static constexpr const char* ADS_REWARD_LOAD_FAIL = "ad_reward_load_fail";
    static constexpr const char* ADS_REWARD_TIME_LIMIT = "ad_reward_time_limit";
    static constexpr const char* ADS_REWARD_COMPLETE = "ad_reward_complete";
    static constexpr const char* AD_INTER_LOAD_FAIL = "ad_inter_load_fail";
    static constexpr const char* AD_INTER_SHOW_FAIL = "ad_inter_show_fail";
    static constexpr const char* AD_INTER_LOAD = "ad_inter_load";
    static constexpr const char* AD_INTER_SHOW = "ad_inter_show";
    static constexpr const char* AD_INTER_CLICK = "ad_inter_click";
    static constexpr const char* AD_INTER_TIME_LIMIT = "ad_inter_time_limit";
    static constexpr const char* INTER_AD_PUSH_CLICK_ON_OFF = "inter_ad_push_click_on_off";
    static constexpr const char* TIME_REFRESH_BANNER = "time_refresh_banner";
    static constexpr const char* ON_OFF_COLLAP = "on_off_collap";
    static constexpr const char* UNLOCK_BY_REWARDED = "unlock_by_rewarded";
    static constexpr const char* ID = "id";
    static constexpr const char* LEVEL = "level";
    static constexpr const char* DATA = "data";
    static constexpr const char* ITEM_ID = "item_id";
    static constexpr const char* NUMBER = "number";
    static constexpr const char* PLACEMENT = "placement";
    static constexpr const char* AD_INFO = "ad_info";
    static constexpr const char* ERROR_MESSSAGE = "error_message";
    static constexpr const char* AD_PLATFORM = "ad_platform";
    static constexpr const char* AD_SOURCE = "ad_source";
    static constexpr const char* AD_UNIT_ID = "ad_unit_name";
    static constexpr const char* AD_FORMAT = "ad_format";
    static constexpr const char* VALUE = "value";
    static constexpr const char* CURRENCY = "currency";

    static void Init(bool af, bool engineAnalytics, bool firebase);
    static void SetFirebaseObject(ITrackingObject* object);
    static void SetEngineAnalyticsObject(ITrackingObject* object);
    static void SetAppsflyerObject(ITrackingObject* object);

    static bool isEnableAppsFlyer();
    static bool isEnableEngineAnalytics();
    static bool isEnableFirebase();
    static ITrackingObject* appsflyerObject();
    static ITrackingObject* engineAnalyticsObject();
    static ITrackingObject* firebaseObject();
    // A back end going away empties its slot only when the slot still holds it.
    static void ClearObject(const ITrackingObject* object);

    static void OnLevelUp(int level);
    static void OnCompleteTutorial();
    static void AnalyticsAds(AdUnitType adUnitType, AdEventType adEventType, const std::string& placement,
                             const std::string& errorMsg, const std::string& addInfo);
    static void AnalyticsEvent(const std::string& eventName, const std::string& data);
    static void OnInitIronSourceSDK(const std::string& appKey);
    static void AnalyticsSpendCurrency(int itemId, int number);
    static void AnalyticsSpendCurrency(const std::string& itemId, int number);
    static void AnalyticsEarnVirtual(int itemId, int number);
    static void AnalyticsEarnVirtual(const std::string& itemId, int number);
    static void AnalyticsReceiveFreeGift(bool x2);
    static void SetUserID(const std::string& userId);
    static void AnalyticsEventWithParameter(const std::string& name,
                                            const std::vector<MParameter>& parameters);
    static void AnalyticsEventWithParameter(const std::string& name, TrackingMode mode,
                                            const std::vector<MParameter>& parameters);
    static void AnalyticsAdRevenue(EMediationType mediationType, const std::string& network,
                                   const std::string& adId, const std::string& adType,
                                   const std::string& adPlacement, double revenue,
                                   const std::string& currency);
};

}  // namespace Tavoro
