/*
 * Holds the event names as compile-time constants, so that callers share one spelling and a
 * mistyped constant fails to compile, where a mistyped literal would go out as a different event.
 */
#pragma once

namespace Tavoro {

// The attribution event names.
struct MAppsflyerName {
    static constexpr const char* AF_INTERS_CALL_SHOW = "af_inters_call_show";
    static constexpr const char* AF_INTERS_PASSED_CAPPING_TIME = "af_inters_passed_capping_time";
    static constexpr const char* AF_INTERS_AVAILABLE = "af_inters_available";
    static constexpr const char* AF_INTERS_DISPLAYED = "af_inters_displayed";
    static constexpr const char* AF_REWARDED_CALL_SHOW = "af_rewarded_call_show";
    static constexpr const char* AF_REWARDED_AVAILABLE = "af_rewarded_available";
    // The text has an extra "ad" that the constant's name lacks and that "af_rewarded_available"
    // does not have either, so the text cannot be worked out from the name.
    static constexpr const char* AF_REWARDED_DISPLAYED = "af_rewarded_ad_displayed";
    static constexpr const char* AF_REWARDED_AD_COMPLETED = "af_rewarded_ad_completed";
    // This one says "inter", while the other interstitial names here say "inters".
    static constexpr const char* AF_INTER_LOAD_FAIL = "af_inter_load_fail";
    static constexpr const char* AF_LEVEL_ACHIEVED = "af_level_achieved";
    static constexpr const char* AF_LEVEL_ACHIEVED_MINI = "af_level_achieved_mini";
    static constexpr const char* AF_TUTORIAL_COMPLETION = "af_tutorial_completion";
    static constexpr const char* AF_ACHIEVEMENT_UNLOCKED = "af_achievement_unlocked";
    static constexpr const char* AF_COMPLETE_REGISTRATION = "af_complete_registration";
};

}  // namespace Tavoro
