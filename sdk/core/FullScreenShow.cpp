/*
 * Runs one simulated full-screen ad from display to close. The timed steps share a Session, whose
 * closed and rewarded flags, changed under its mutex, settle which comes first: the end of the
 * countdown or a close.
 */
#include "sdk/core/FullScreenShow.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include "sdk/core/ServiceClock.h"
#include "sdk/core/Timing.h"

namespace Sdk {
namespace {

struct Session {
    std::mutex mutex;
    bool closed = false;
    bool rewarded = false;
    int token = 0;
    ShowHooks hooks;
    Dispatcher* dispatcher = nullptr;
    AliveToken alive;
};

void Close(const std::shared_ptr<Session>& s) {
    // The overlay calls this directly, outside the dispatcher's own token check, so the token is
    // tested before the raw dispatcher pointer is used.
    if (!s->alive->load()) return;
    {
        std::lock_guard lock(s->mutex);
        if (s->closed) return;
        s->closed = true;
    }
    AdOverlay::Dismiss(s->token);
    if (s->hooks.ended) s->hooks.ended();
    s->dispatcher->Raise(s->hooks.prefix + ".Hidden", s->hooks.args, 0, s->hooks.hidden);
    // The answer is final by now: closed is set, and GrantReward returns when it sees that.
    bool earned;
    {
        std::lock_guard lock(s->mutex);
        earned = s->rewarded;
    }
    if (earned && s->hooks.rewardAfterHidden)
        s->dispatcher->Raise(s->hooks.prefix + ".Reward", s->hooks.args, 0, s->hooks.reward);
}

void GrantReward(const std::shared_ptr<Session>& s) {
    {
        std::lock_guard lock(s->mutex);
        if (s->closed || s->rewarded) return;
        s->rewarded = true;
    }
    AdOverlay::MarkRewarded(s->token);
    if (!s->hooks.rewardAfterHidden)
        s->dispatcher->Raise(s->hooks.prefix + ".Reward", s->hooks.args, 0, s->hooks.reward);
}

}  // namespace

void FullScreenShow::Start(Dispatcher& dispatcher, FullScreenView view, int displayDelayMs, ShowHooks hooks) {
    auto s = std::make_shared<Session>();
    s->hooks = std::move(hooks);
    s->dispatcher = &dispatcher;
    s->alive = dispatcher.Alive();
    dispatcher.After(displayDelayMs, [s, view = std::move(view)]() mutable {
        bool rewardedKind = view.rewarded;
        int countdown = rewardedKind ? AdOverlay::RewardCountdownMs() : 0;
        auto rewardAt = ServiceClock::Now() + Timing::Scaled(countdown);
        {
            // A close from another thread waits for this lock and so finds the token stored.
            // Present must not call the close function itself, as the mutex is not recursive.
            std::lock_guard lock(s->mutex);
            s->token = AdOverlay::Present(view, rewardAt, [s] { Close(s); });
        }
        Dispatcher& d = *s->dispatcher;
        d.Raise(s->hooks.prefix + ".Displayed", s->hooks.args, 0, s->hooks.displayed);
        d.Raise(s->hooks.prefix + ".RevenuePaid", s->hooks.args, 0, s->hooks.paid);
        if (rewardedKind) d.After(countdown, [s] { GrantReward(s); });
        if (AdOverlay::AutoClose()) {
            // A rewarded ad stays at least 1 ms past its countdown, or it would close unpaid: a
            // dwell of 3000 with a countdown of 5000 gives 5001.
            int dwell = std::max(AdOverlay::DwellMs(), rewardedKind ? countdown + 1 : 0);
            d.After(dwell, [s] { Close(s); });
        }
    });
}

}  // namespace Sdk
