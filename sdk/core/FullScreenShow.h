#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sdk/core/AdOverlay.h"
#include "sdk/core/Dispatcher.h"

namespace Sdk {

// The events of one full-screen show, raised through the stand-in's dispatcher. `ended` runs
// first when the show closes (the stand-in's own bookkeeping), then `hidden` is raised.
struct ShowHooks {
    std::string prefix;  // journal names: prefix + ".Displayed", ".RevenuePaid", ".Reward", ".Hidden"
    std::vector<std::string> args;
    std::function<void()> displayed;
    std::function<void()> paid;
    std::function<void()> reward;
    std::function<void()> hidden;
    std::function<void()> ended;
    // The reward, once earned, is raised after the hidden event rather than at the countdown's end.
    bool rewardAfterHidden = false;
};

// The timeline both ad stand-ins share: displayed after a short delay (with the paid impression),
// on screen as an overlay, the reward of rewarded kinds when the countdown ends, and hidden when
// the player closes it or, with auto-close, after the dwell. A rewarded ad closed before its
// countdown pays nothing. The show closes once, however many closes arrive.
class FullScreenShow {
public:
    static void Start(Dispatcher& dispatcher, FullScreenView view, int displayDelayMs, ShowHooks hooks);
};

}  // namespace Sdk
