/*
 * Plays the app service from a scripted status and delay, with a dispatcher that delivers the
 * answers. The scripted fields are atomic because callers and dispatcher callbacks may run on
 * different threads.
 */
#pragma once

#include <atomic>

#include "sdk/analytics/App.h"
#include "sdk/core/Dispatcher.h"

namespace Sdk::Analytics {

// Every check of the run gives the scripted status after the scripted delay.
class LocalApp final : public IApp {
public:
    LocalApp() : dispatcher_("analytics-app", Delivery::Worker) {}
    ~LocalApp() override { dispatcher_.Shutdown(); }

    void ScriptDependencyCheck(DependencyStatus status, int delayMs = 300) {
        status_ = status;
        delayMs_ = delayMs;
    }
    void SetDelivery(Delivery delivery) { dispatcher_.SetDelivery(delivery); }
    bool WaitIdle(std::chrono::milliseconds timeout) { return dispatcher_.WaitIdle(timeout); }
    void Shutdown() { dispatcher_.Shutdown(); }

    Future<DependencyStatus> CheckAndFixDependenciesAsync() override;
    std::optional<AppHandle> DefaultInstance() override;
    Journal& journal() override { return dispatcher_.journal(); }

private:
    std::atomic<DependencyStatus> status_{DependencyStatus::Available};
    std::atomic<int> delayMs_{300};
    // Never goes back to false: a later check with another status leaves the app available.
    std::atomic<bool> available_{false};
    // Declared last so that it is destroyed first, before the flag its callbacks write.
    Dispatcher dispatcher_;
};

}  // namespace Sdk::Analytics
