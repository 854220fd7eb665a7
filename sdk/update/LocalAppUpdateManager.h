#pragma once

#include <atomic>
#include <deque>
#include <mutex>

#include "sdk/core/Dispatcher.h"
#include "sdk/update/AppUpdateManager.h"

namespace Sdk::Update {

// The local store update. A check answers after its delay with the scripted information or
// error; an update goes pending, downloads in steps and ends with the scripted outcome (an
// immediate one installs, a flexible one stops at downloaded until CompleteUpdate). Scripted
// outcomes are used up one call at a time; without one a check finds no update and an update
// succeeds.
class LocalAppUpdateManager final : public IAppUpdateManager {
public:
    struct UpdateOutcome {
        AppUpdateStatus status = AppUpdateStatus::Installed;  // Failed or Canceled to fail
        AppUpdateErrorCode error = AppUpdateErrorCode::NoError;
    };

    LocalAppUpdateManager() : dispatcher_("update", Delivery::Worker) {}
    ~LocalAppUpdateManager() override { dispatcher_.Shutdown(); }

    void SetDelivery(Delivery delivery) { dispatcher_.SetDelivery(delivery); }
    void SetCheckDelayMs(int ms) { checkDelayMs_ = ms; }
    void SetStepDelayMs(int ms) { stepDelayMs_ = ms; }
    void ScriptInfo(AppUpdateInfo info);
    void ScriptInfoError(AppUpdateErrorCode error);
    void ScriptUpdate(UpdateOutcome outcome);
    bool WaitIdle(std::chrono::milliseconds timeout) { return dispatcher_.WaitIdle(timeout); }
    void Shutdown() { dispatcher_.Shutdown(); }

    Future<AppUpdateInfoResult> GetAppUpdateInfo() override;
    std::shared_ptr<const AppUpdateRequest> StartUpdate(const AppUpdateInfo& info,
                                                        const AppUpdateOptions& options,
                                                        Completed completed) override;
    Future<AppUpdateErrorCode> CompleteUpdate() override;
    Journal& journal() override { return dispatcher_.journal(); }

private:
    class Request;

    std::mutex mutex_;
    std::deque<AppUpdateInfoResult> infoScript_;
    std::deque<UpdateOutcome> updateScript_;
    bool downloaded_ = false;
    std::atomic<int> checkDelayMs_{400};
    std::atomic<int> stepDelayMs_{150};
    Dispatcher dispatcher_;
};

}  // namespace Sdk::Update
