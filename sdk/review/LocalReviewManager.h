#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <set>

#include "sdk/core/Dispatcher.h"
#include "sdk/review/ReviewManager.h"

namespace Sdk::Review {

// The local store review. A request answers after its delay with fresh information or the
// scripted error; a launch shows the review sheet (the desktop overlay in the window, closing by
// itself headless) and answers once it is closed, or fails at once as scripted. Scripted
// outcomes are used up one call at a time; without one a call succeeds.
class LocalReviewManager final : public IReviewManager {
public:
    LocalReviewManager() : dispatcher_("review", Delivery::Worker) {}
    ~LocalReviewManager() override { dispatcher_.Shutdown(); }

    void SetDelivery(Delivery delivery) { dispatcher_.SetDelivery(delivery); }
    void SetRequestDelayMs(int ms) { requestDelayMs_ = ms; }
    void SetLaunchDelayMs(int ms) { launchDelayMs_ = ms; }
    void ScriptRequest(ReviewErrorCode outcome);
    void ScriptLaunch(ReviewErrorCode outcome);
    bool WaitIdle(std::chrono::milliseconds timeout) { return dispatcher_.WaitIdle(timeout); }
    void Shutdown() { dispatcher_.Shutdown(); }

    Future<ReviewRequest> RequestReviewFlow() override;
    Future<ReviewErrorCode> LaunchReviewFlow(const std::optional<PlayReviewInfo>& info) override;
    Journal& journal() override { return dispatcher_.journal(); }

private:
    ReviewErrorCode Next(std::deque<ReviewErrorCode>& script);

    std::mutex mutex_;
    std::deque<ReviewErrorCode> requestScript_, launchScript_;
    std::set<std::string> issued_;
    int nextToken_ = 0;
    std::atomic<int> requestDelayMs_{300};
    std::atomic<int> launchDelayMs_{200};
    Dispatcher dispatcher_;
};

}  // namespace Sdk::Review
