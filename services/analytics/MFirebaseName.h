/*
 * Holds event names as compile-time constants for callers to pass as the name of an event. Several
 * constants share their name with one in TrackingManager but not always their text, so the class a
 * caller picks decides which event is sent.
 */
#pragma once

namespace Tavoro {

// The product-analytics event names of the ad layer.
struct MFirebaseName {
    // The rewarded names here begin with "ads_", while TrackingManager::ADS_REWARD_OFFER is
    // "ad_reward_offer"; swapping one class for the other changes the event name.
    static constexpr const char* ADS_REWARD_OFFER = "ads_reward_offer";
    static constexpr const char* ADS_REWARD_CLICK = "ads_reward_click";
    static constexpr const char* ADS_REWARD_SHOW = "ads_reward_show";
    static constexpr const char* ADS_REWARD_SHOW_FAIL = "ads_reward_show_fail";
    static constexpr const char* ADS_REWARD_LOAD_FAIL = "ads_reward_load_fail";
    static constexpr const char* ADS_REWARD_TIME_LIMIT = "ads_reward_time_limit";
    static constexpr const char* ADS_REWARD_COMPLETE = "ads_reward_complete";
    static constexpr const char* AD_INTER_LOAD_FAIL = "ad_inter_load_fail";
    static constexpr const char* AD_INTER_SHOW_FAIL = "ad_inter_show_fail";
    static constexpr const char* AD_INTER_CALL_LOAD = "ad_inter_call_load";
    static constexpr const char* AD_INTER_LOAD = "ad_inter_load";
    static constexpr const char* AD_INTER_CALL_SHOW = "ad_inter_call_show";
    // The text leaves out the "or" of the constant's name, so copy the value and do not rebuild it
    // from the name.
    static constexpr const char* AD_INTER_LOADING_OR_SHOWING = "ad_inter_loading_showing";
    static constexpr const char* AD_INTER_UNAVAILABLE = "ad_inter_unavailable";
    static constexpr const char* AD_INTER_SHOW = "ad_inter_show";
    static constexpr const char* AD_INTER_HIDE = "ad_inter_hide";
    static constexpr const char* AD_INTER_CLICK = "ad_inter_click";
    static constexpr const char* AD_INTER_TIME_LIMIT = "ad_inter_time_limit";
    static constexpr const char* INTER_AD_PUSH_CLICK_ON_OFF = "inter_ad_push_click_on_off";
    static constexpr const char* INIT_AD = "init_ad";
};

}  // namespace Tavoro
