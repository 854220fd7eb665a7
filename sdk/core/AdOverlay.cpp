/*
 * Tracks which full-screen views and strips are showing, in one state for the whole process behind
 * one mutex. Present puts a screen on top and returns a token; MarkRewarded and Dismiss find the
 * screen by that token, while Current and Close work on the topmost one. Close only runs the
 * callback given to Present, and the entry stays until Dismiss or Reset removes it. Strips are
 * stored by key, with a version that lets a reader notice changes.
 */
#include "sdk/core/AdOverlay.h"

#include <map>
#include <mutex>

#include "engine/base/Log.h"
#include "sdk/core/ServiceClock.h"

namespace Sdk {
namespace {

struct Presented {
    int token;
    FullScreenView view;
    // A point on ServiceClock's time line, not a duration; Current subtracts Now() from it.
    std::chrono::nanoseconds rewardAt;
    bool rewardEarned = false;
    std::function<void()> close;
};

struct OverlayState {
    std::mutex mutex;
    bool autoClose = true;
    int dwellMs = 2000;
    int countdownMs = 5000;
    int nextToken = 0;
    std::vector<Presented> screens;
    std::map<std::string, StripView> strips;
    unsigned stripsVersion = 0;
};

OverlayState& State() {
    static OverlayState* state = new OverlayState();  // service threads may still reach it at exit
    return *state;
}

}  // namespace

std::string_view AdKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Banner:
            return "banner";
        case AdKind::MRec:
            return "mrec";
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::Rewarded:
            return "rewarded";
        case AdKind::RewardedInterstitial:
            return "rewarded interstitial";
        case AdKind::AppOpen:
            return "app open";
        case AdKind::ConsentForm:
            return "consent form";
        case AdKind::PrivacyOptions:
            return "privacy options";
        case AdKind::StoreReview:
            return "store review";
    }
    // Reached only by a value outside the enum.
    return "ad";
}

void AdOverlay::SetAutoClose(bool on) {
    std::lock_guard lock(State().mutex);
    State().autoClose = on;
}
bool AdOverlay::AutoClose() {
    std::lock_guard lock(State().mutex);
    return State().autoClose;
}
void AdOverlay::SetDwellMs(int ms) {
    std::lock_guard lock(State().mutex);
    // A negative time is stored as 0, so DwellMs never returns less than that.
    State().dwellMs = ms < 0 ? 0 : ms;
}
int AdOverlay::DwellMs() {
    std::lock_guard lock(State().mutex);
    return State().dwellMs;
}
void AdOverlay::SetRewardCountdownMs(int ms) {
    std::lock_guard lock(State().mutex);
    State().countdownMs = ms < 0 ? 0 : ms;
}
int AdOverlay::RewardCountdownMs() {
    std::lock_guard lock(State().mutex);
    return State().countdownMs;
}

std::optional<FullScreenView> AdOverlay::Current() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.screens.empty()) return std::nullopt;
    const Presented& top = s.screens.back();
    // A copy, so the countdown worked out below reaches the caller without altering the stored
    // view.
    FullScreenView view = top.view;
    if (view.rewarded && !top.rewardEarned) {
        // Three seconds before rewardAt this gives 3.0; half a second after it, -0.5, which is
        // raised to 0.001. Once MarkRewarded has run, this branch is skipped and the countdown
        // given to Present goes out unchanged.
        auto left = std::chrono::duration<double>(top.rewardAt - ServiceClock::Now()).count();
        // Zero means earned: until the stand-in has granted it, a countdown that ran out reads as
        // just above zero.
        view.countdownSeconds = left > 1e-3 ? left : 1e-3;
    }
    return view;
}

bool AdOverlay::Close() {
    std::function<void()> close;
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        if (s.screens.empty()) return false;
        // Copied under the lock and called after its release. The callback may then call Dismiss,
        // which takes the same mutex and destroys the stored function along with its entry.
        close = s.screens.back().close;
    }
    if (close) close();
    return true;
}

std::vector<StripView> AdOverlay::Strips() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::vector<StripView> out;
    // Comes out in key order, since the strips live in a std::map; the keys themselves are not
    // returned.
    for (const auto& [key, view] : s.strips) out.push_back(view);
    return out;
}

unsigned AdOverlay::StripsVersion() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.stripsVersion;
}

int AdOverlay::Present(FullScreenView view, std::chrono::nanoseconds rewardAt, std::function<void()> close) {
    Engine::Debug::Log(Engine::Format("Ad on screen: {0} {1} {2} placement '{3}'", view.sdk,
                                      AdKindName(view.kind), view.unitId, view.placement));
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // The first token is 1.
    int token = ++s.nextToken;
    s.screens.push_back(Presented{token, std::move(view), rewardAt, false, std::move(close)});
    return token;
}

void AdOverlay::MarkRewarded(int token) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // A token whose screen is already gone matches nothing, so a late reward has no effect.
    for (auto& p : s.screens)
        if (p.token == token) p.rewardEarned = true;
}

void AdOverlay::Dismiss(int token) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    for (auto it = s.screens.begin(); it != s.screens.end(); ++it) {
        if (it->token != token) continue;
        Engine::Debug::Log(Engine::Format("Ad closed: {0} {1} {2}", it->view.sdk, AdKindName(it->view.kind),
                                          it->view.unitId));
        // The log line above reads the entry, so it comes before the erase. Returning at once
        // matters too, because the erase invalidates the iterator.
        s.screens.erase(it);
        return;
    }
}

void AdOverlay::SetStrip(const std::string& key, StripView view) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.strips[key] = std::move(view);
    ++s.stripsVersion;
}

void AdOverlay::RemoveStrip(const std::string& key) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.strips.erase(key);
    // Goes up even when the key was not there, so a new version does not prove that the strips
    // differ.
    ++s.stripsVersion;
}

// Drops the screens without running their close callbacks. nextToken is left alone, so a token
// from before the reset cannot match a screen presented later.
void AdOverlay::Reset() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.screens.clear();
    s.strips.clear();
    ++s.stripsVersion;
    // These three repeat the initial values in OverlayState and have to change together with them.
    s.autoClose = true;
    s.dwellMs = 2000;
    s.countdownMs = 5000;
}

}  // namespace Sdk
