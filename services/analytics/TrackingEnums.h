#pragma once

#include <string>

namespace Tavoro {

// The member names below travel as text inside event names, so they are spelled as the
// dashboards expect them.
enum class AdUnitType { Appopen = 0, Banner = 1, Interstitial = 2, Rewarded = 3, RewardedInterstitial = 4 };

enum class AdEventType {
    Click = 0,
    Load = 1,
    FailToLoad = 2,
    FailToShow = 3,
    Open = 4,
    Impression = 5,
    Paid = 6,
    Close = 7,
    CallShow = 8,
    CallLoad = 9,
    AddReward = 10,
    Available = 11,
    UnAvailable = 12,
    Ready = 13,
    Show = 14,
    Dismiss = 15,
    NotReadyToShow = 16,
};

// Passed unchanged to the attribution service as its mediation-network number.
enum class EMediationType { GoogleAdMob = 1, IronSource = 2, ApplovinMax = 3 };

// A bit set of the back ends an event may reach.
enum class TrackingMode { FIREBASE = 1, APPFLYER = 2, BOTH = 3 };

inline bool HasFlag(TrackingMode mode, TrackingMode flag) {
    return (static_cast<int>(mode) & static_cast<int>(flag)) != 0;
}

// The member name; a value outside the enumeration (a cast from a stray number) gives its decimal
// text.
std::string ToString(AdUnitType type);
std::string ToString(AdEventType type);
std::string ToString(EMediationType type);
std::string ToString(TrackingMode mode);

}  // namespace Tavoro
