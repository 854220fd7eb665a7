#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Sdk {

enum class AdKind {
    Banner,
    MRec,
    Interstitial,
    Rewarded,
    RewardedInterstitial,
    AppOpen,
    ConsentForm,
    PrivacyOptions,
    StoreReview
};
std::string_view AdKindName(AdKind kind);

// What a full-screen overlay draws: the ad on screen and, for rewarded kinds, the countdown
// before the reward is earned.
struct FullScreenView {
    std::string sdk;
    AdKind kind = AdKind::Interstitial;
    std::string unitId;
    std::string placement;
    bool rewarded = false;
    double countdownSeconds = 0.0;  // service-clock seconds left before the reward; 0 once earned
};

// A banner-like ad in view: the strip at the bottom, the medium rectangle.
struct StripView {
    std::string sdk;
    AdKind kind = AdKind::Banner;
    std::string unitId;
    std::string position;
    bool collapsible = false;
};

// The state the desktop ad overlays need, shared by both ad stand-ins: which full-screen ad is on
// screen (the newest when two are), its countdown, the strips in view, and the player's close.
// Headless, a full-screen ad closes itself after its dwell; the window turns that off.
class AdOverlay {
public:
    static void SetAutoClose(bool on);
    static bool AutoClose();
    // How long a self-closing ad stays, and the rewarded countdown, in milliseconds of the service
    // clock (scaled).
    static void SetDwellMs(int ms);
    static int DwellMs();
    static void SetRewardCountdownMs(int ms);
    static int RewardCountdownMs();

    static std::optional<FullScreenView> Current();
    // The player's close of the ad on screen; a rewarded ad closed before its countdown ends pays
    // no reward. False when nothing is on screen.
    static bool Close();
    static std::vector<StripView> Strips();
    // Changes whenever a strip comes, goes or changes.
    static unsigned StripsVersion();

    // Stand-in side. `rewardAt` is on the service clock; `close` ends the show the way the player's
    // close does.
    static int Present(FullScreenView view, std::chrono::nanoseconds rewardAt, std::function<void()> close);
    static void MarkRewarded(int token);
    static void Dismiss(int token);
    static void SetStrip(const std::string& key, StripView view);
    static void RemoveStrip(const std::string& key);

    static void Reset();
};

}  // namespace Sdk
