/*
 * Turns enumeration values into their member names by using the number as a position in a table.
 * Each table must therefore list its names in numeric order without gaps, and a new enumerator
 * needs its entry at the matching place.
 */
#include "services/analytics/TrackingEnums.h"

#include <array>
#include <string_view>

namespace Tavoro {
namespace {

template <size_t N>
std::string Lookup(const std::array<std::string_view, N>& names, int value, int first = 0) {
    // Moves the lowest enumerator to index 0. With first = 1, IronSource (2) reads index 1, while
    // a stray 0 gives index -1, fails the range check and comes back as "0".
    int index = value - first;
    if (index >= 0 && index < static_cast<int>(N)) return std::string(names[index]);
    return std::to_string(value);
}

constexpr std::array<std::string_view, 5> kUnitNames{"Appopen", "Banner", "Interstitial", "Rewarded",
                                                     "RewardedInterstitial"};
constexpr std::array<std::string_view, 17> kEventNames{
    "Click",       "Load",  "FailToLoad", "FailToShow", "Open",          "Impression",
    "Paid",        "Close", "CallShow",   "CallLoad",   "AddReward",     "Available",
    "UnAvailable", "Ready", "Show",       "Dismiss",    "NotReadyToShow"};
constexpr std::array<std::string_view, 3> kMediationNames{"GoogleAdMob", "IronSource", "ApplovinMax"};
// BOTH fits this row because the two bits combine to 1 | 2 = 3, the next number after APPFLYER.
constexpr std::array<std::string_view, 3> kModeNames{"FIREBASE", "APPFLYER", "BOTH"};

}  // namespace

std::string ToString(AdUnitType type) {
    return Lookup(kUnitNames, static_cast<int>(type));
}

std::string ToString(AdEventType type) {
    return Lookup(kEventNames, static_cast<int>(type));
}

std::string ToString(EMediationType type) {
    return Lookup(kMediationNames, static_cast<int>(type), 1);
}

std::string ToString(TrackingMode mode) {
    return Lookup(kModeNames, static_cast<int>(mode), 1);
}

}  // namespace Tavoro
