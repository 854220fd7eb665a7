/*
 * Simulates an in-app review in two steps, a request that issues a token and a launch that spends
 * it. Outcomes and tokens are settled under mutex_ when a call is made, and the dispatcher
 * delivers the answers later. A successful launch puts a sheet on the overlay, and its promise is
 * fulfilled by whichever comes first, the overlay's close callback or the automatic close.
 */
#include "sdk/review/LocalReviewManager.h"

#include <memory>

#include "sdk/core/AdOverlay.h"
#include "sdk/core/ServiceClock.h"

namespace Sdk::Review {

std::string_view ReviewErrorCodeName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::ErrorRequestingFlow:
            return "ErrorRequestingFlow";
        case ReviewErrorCode::ErrorLaunchingFlow:
            return "ErrorLaunchingFlow";
        case ReviewErrorCode::InvalidRequest:
            return "InvalidRequest";
        case ReviewErrorCode::PlayStoreNotFound:
            return "PlayStoreNotFound";
    }
    return "Unknown";
}

void LocalReviewManager::ScriptRequest(ReviewErrorCode outcome) {
    std::lock_guard lock(mutex_);
    // A scripted NoError takes up a turn: NoError followed by ErrorRequestingFlow lets the first
    // request succeed and fails the second.
    requestScript_.push_back(outcome);
}

void LocalReviewManager::ScriptLaunch(ReviewErrorCode outcome) {
    std::lock_guard lock(mutex_);
    launchScript_.push_back(outcome);
}

// Takes no lock itself, so the caller must hold mutex_.
ReviewErrorCode LocalReviewManager::Next(std::deque<ReviewErrorCode>& script) {
    if (script.empty()) return ReviewErrorCode::NoError;
    ReviewErrorCode next = script.front();
    script.pop_front();
    return next;
}

Future<ReviewRequest> LocalReviewManager::RequestReviewFlow() {
    dispatcher_.Record("RequestReviewFlow");
    ReviewRequest answer;
    {
        std::lock_guard lock(mutex_);
        answer.error = Next(requestScript_);
        if (answer.error == ReviewErrorCode::NoError) {
            // Tokens run "review-1", "review-2" and so on; a failed request uses up no number. The
            // token is registered before the answer is delivered, so it is valid as soon as the
            // caller sees it.
            answer.info = PlayReviewInfo{"review-" + std::to_string(++nextToken_)};
            issued_.insert(answer.info->token);
        }
    }
    return dispatcher_.Resolve<ReviewRequest>("RequestReviewFlow", requestDelayMs_,
                                              [answer]() -> std::optional<ReviewRequest> { return answer; });
}

Future<ReviewErrorCode> LocalReviewManager::LaunchReviewFlow(const std::optional<PlayReviewInfo>& info) {
    dispatcher_.Record("LaunchReviewFlow", {info ? info->token : "none"});
    ReviewErrorCode outcome;
    {
        std::lock_guard lock(mutex_);
        // Information is good for one launch, as the store's is.
        bool valid = info && issued_.erase(info->token) > 0;
        // An invalid launch leaves the script untouched for the next valid one. A valid token is
        // already spent here, so a launch that fails as scripted needs a new request too.
        outcome = valid ? Next(launchScript_) : ReviewErrorCode::InvalidRequest;
    }
    // The promise is handled directly because a shown sheet is answered when it closes, a moment
    // not known in advance.
    Promise<ReviewErrorCode> promise("LaunchReviewFlow", dispatcher_.sharedJournal(), dispatcher_.Alive());
    Future<ReviewErrorCode> future = promise.future();
    if (outcome != ReviewErrorCode::NoError) {
        dispatcher_.After(launchDelayMs_, [promise, outcome] { promise.SetResult(outcome); });
        return future;
    }
    // The sheet is on screen until the player closes it (or, headless, until its dwell ends);
    // the launch answers then, whatever the player chose, as the store's does.
    struct Sheet {
        std::mutex mutex;
        bool closed = false;
        int token = 0;
    };
    // Shared by the overlay's callback and the timers, which outlive this method.
    auto sheet = std::make_shared<Sheet>();
    auto close = [sheet, promise] {
        {
            std::lock_guard lock(sheet->mutex);
            // The overlay and the dwell timer can both call close; only the first gets past this
            // test, so the promise is set once.
            if (sheet->closed) return;
            sheet->closed = true;
        }
        AdOverlay::Dismiss(sheet->token);
        promise.SetResult(ReviewErrorCode::NoError);
    };
    dispatcher_.After(launchDelayMs_, [this, sheet, close] {
        FullScreenView view{"review", AdKind::StoreReview, "", "", false, 0.0};
        {
            std::lock_guard lock(sheet->mutex);
            // The lock is held across Present so that a close arriving on another thread waits for
            // the token instead of dismissing 0. Present must therefore not call close before it
            // returns, as that would lock the same mutex twice.
            sheet->token = AdOverlay::Present(view, ServiceClock::Now(), close);
        }
        if (AdOverlay::AutoClose()) dispatcher_.After(AdOverlay::DwellMs(), close);
    });
    return future;
}

}  // namespace Sdk::Review
