/*
 * Answers dependency checks with a scripted status and hands out the default app once a check has
 * come out as Available. The callback that gives the answer also sets the flag DefaultInstance
 * reads, so a check has to complete before DefaultInstance returns a handle.
 */
#include "sdk/analytics/LocalApp.h"

namespace Sdk::Analytics {

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::Missing:
            return "Missing";
        case DependencyStatus::Disabled:
            return "Disabled";
        case DependencyStatus::Updating:
            return "Updating";
        case DependencyStatus::Other:
            return "Other";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "Other";
}

Future<DependencyStatus> LocalApp::CheckAndFixDependenciesAsync() {
    dispatcher_.Record("CheckAndFixDependenciesAsync");
    // Read now, not in the callback, so a later ScriptDependencyCheck does not change this answer.
    DependencyStatus status = status_;
    return dispatcher_.Resolve<DependencyStatus>("CheckAndFixDependenciesAsync", delayMs_,
                                                 [this, status]() -> std::optional<DependencyStatus> {
                                                     if (status == DependencyStatus::Available)
                                                         available_ = true;
                                                     return status;
                                                 });
}

std::optional<AppHandle> LocalApp::DefaultInstance() {
    dispatcher_.Record("DefaultInstance");
    if (!available_) return std::nullopt;
    return AppHandle{"[DEFAULT]"};
}

}  // namespace Sdk::Analytics
