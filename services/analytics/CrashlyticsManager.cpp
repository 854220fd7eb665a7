/*
 * Starts the dependency check and, when it reports the service as available, switches on fatal
 * reports for uncaught errors.
 */
#include "services/analytics/CrashlyticsManager.h"

#include <functional>

#include "engine/base/Log.h"
#include "sdk/Registry.h"
#include "sdk/analytics/App.h"
#include "sdk/analytics/CrashReporting.h"

namespace {

// The callback captures nothing, so it does not depend on the manager still existing when the
// check answers. As a function-local static it is built once, and the returned reference stays
// valid after the call.
const std::function<void(const Sdk::Analytics::DependencyStatus&)>& Continuation() {
    static const std::function<void(const Sdk::Analytics::DependencyStatus&)> continuation =
        [](const Sdk::Analytics::DependencyStatus& status) {
            if (status != Sdk::Analytics::DependencyStatus::Available) {
                Engine::Debug::LogError(Engine::Format("CrashlyticsManager: dependencies not available: {0}",
                                                       Sdk::Analytics::DependencyStatusName(status)));
                return;
            }
            // The returned app is not kept; the call comes before the crash reporting set-up.
            Sdk::Registry::AnalyticsApp().DefaultInstance();
            Sdk::Registry::CrashReporting().SetReportUncaughtExceptionsAsFatal(true);
        };
    return continuation;
}

}  // namespace

void CrashlyticsManager::AsyncInit() {
    Sdk::Registry::AnalyticsApp().CheckAndFixDependenciesAsync().ContinueWith(Continuation());
}
