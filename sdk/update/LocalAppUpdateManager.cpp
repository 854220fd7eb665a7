/*
 * Plays an app update from scripted outcomes, with no store behind it. The script methods queue
 * answers under the manager's mutex; each check or update takes the front one when called, and the
 * dispatcher delivers the result after a delay. An update is a chain of delayed steps that move
 * one shared request object, which the caller can poll meanwhile. A flexible update that reaches
 * Downloaded sets a flag, and CompleteUpdate spends it, so it has to follow a finished flexible
 * download.
 */
#include "sdk/update/LocalAppUpdateManager.h"

#include <memory>
#include <string>

namespace Sdk::Update {

// The three name functions have no default case, so a compiler can warn when an enumerator is
// added without a name. The return after the switch serves values cast from an integer outside the
// enum.
std::string_view UpdateAvailabilityName(UpdateAvailability value) {
    switch (value) {
        case UpdateAvailability::Unknown:
            return "Unknown";
        case UpdateAvailability::UpdateNotAvailable:
            return "UpdateNotAvailable";
        case UpdateAvailability::UpdateAvailable:
            return "UpdateAvailable";
        case UpdateAvailability::DeveloperTriggeredUpdateInProgress:
            return "DeveloperTriggeredUpdateInProgress";
    }
    return "Unknown";
}

std::string_view AppUpdateStatusName(AppUpdateStatus value) {
    switch (value) {
        case AppUpdateStatus::Unknown:
            return "Unknown";
        case AppUpdateStatus::Pending:
            return "Pending";
        case AppUpdateStatus::Downloading:
            return "Downloading";
        case AppUpdateStatus::Downloaded:
            return "Downloaded";
        case AppUpdateStatus::Installing:
            return "Installing";
        case AppUpdateStatus::Installed:
            return "Installed";
        case AppUpdateStatus::Failed:
            return "Failed";
        case AppUpdateStatus::Canceled:
            return "Canceled";
    }
    return "Unknown";
}

std::string_view AppUpdateErrorCodeName(AppUpdateErrorCode value) {
    switch (value) {
        case AppUpdateErrorCode::NoError:
            return "NoError";
        case AppUpdateErrorCode::ErrorUnknown:
            return "ErrorUnknown";
        case AppUpdateErrorCode::ErrorApiNotAvailable:
            return "ErrorApiNotAvailable";
        case AppUpdateErrorCode::ErrorInvalidRequest:
            return "ErrorInvalidRequest";
        case AppUpdateErrorCode::ErrorUpdateUnavailable:
            return "ErrorUpdateUnavailable";
        case AppUpdateErrorCode::ErrorUpdateNotAllowed:
            return "ErrorUpdateNotAllowed";
        case AppUpdateErrorCode::ErrorDownloadNotPresent:
            return "ErrorDownloadNotPresent";
        case AppUpdateErrorCode::ErrorPlayStoreNotFound:
            return "ErrorPlayStoreNotFound";
    }
    return "Unknown";
}

// One mutex covers the four fields, so a move is seen whole within a single getter. Two getters in
// a row take the lock twice and may straddle a move, for example Status from before it and Error
// from after. Callers get a pointer to const, which leaves Move to the manager.
class LocalAppUpdateManager::Request final : public AppUpdateRequest {
public:
    AppUpdateStatus Status() const override {
        std::lock_guard lock(mutex_);
        return status_;
    }
    AppUpdateErrorCode Error() const override {
        std::lock_guard lock(mutex_);
        return error_;
    }
    float DownloadProgress() const override {
        std::lock_guard lock(mutex_);
        return progress_;
    }
    bool IsDone() const override {
        std::lock_guard lock(mutex_);
        return done_;
    }
    // Every call overwrites all four fields: a step that omits the last two arguments puts the
    // error back to NoError and done to false, so the closing move must pass both.
    void Move(AppUpdateStatus status, float progress, AppUpdateErrorCode error = AppUpdateErrorCode::NoError,
              bool done = false) {
        std::lock_guard lock(mutex_);
        status_ = status;
        progress_ = progress;
        error_ = error;
        done_ = done;
    }

private:
    mutable std::mutex mutex_;
    AppUpdateStatus status_ = AppUpdateStatus::Pending;
    AppUpdateErrorCode error_ = AppUpdateErrorCode::NoError;
    float progress_ = 0;
    bool done_ = false;
};

void LocalAppUpdateManager::ScriptInfo(AppUpdateInfo info) {
    std::lock_guard lock(mutex_);
    infoScript_.push_back({AppUpdateErrorCode::NoError, info});
}

void LocalAppUpdateManager::ScriptInfoError(AppUpdateErrorCode error) {
    std::lock_guard lock(mutex_);
    // The empty info keeps the result's rule that information is present only without an error.
    infoScript_.push_back({error, std::nullopt});
}

void LocalAppUpdateManager::ScriptUpdate(UpdateOutcome outcome) {
    std::lock_guard lock(mutex_);
    updateScript_.push_back(outcome);
}

Future<AppUpdateInfoResult> LocalAppUpdateManager::GetAppUpdateInfo() {
    dispatcher_.Record("GetAppUpdateInfo");
    // This default stands when the queue is empty; a fresh AppUpdateInfo says UpdateNotAvailable.
    AppUpdateInfoResult answer{AppUpdateErrorCode::NoError, AppUpdateInfo{}};
    {
        std::lock_guard lock(mutex_);
        if (!infoScript_.empty()) {
            // The answer is fixed now, not when the delay ends, so a script queued while this
            // check is waiting serves the next call.
            answer = infoScript_.front();
            infoScript_.pop_front();
        }
    }
    return dispatcher_.Resolve<AppUpdateInfoResult>(
        "GetAppUpdateInfo", checkDelayMs_,
        [answer]() -> std::optional<AppUpdateInfoResult> { return answer; });
}

std::shared_ptr<const AppUpdateRequest> LocalAppUpdateManager::StartUpdate(const AppUpdateInfo& info,
                                                                           const AppUpdateOptions& options,
                                                                           Completed completed) {
    const bool immediate = options.type == AppUpdateType::Immediate;
    dispatcher_.Record("StartUpdate",
                       {immediate ? "Immediate" : "Flexible", std::to_string(info.availableVersionCode),
                        options.allowAssetPackDeletion ? "AllowAssetPackDeletion" : "KeepAssetPacks"});
    auto request = std::make_shared<Request>();
    // Defaults to Installed with NoError, the result of an unscripted update.
    UpdateOutcome outcome;
    {
        std::lock_guard lock(mutex_);
        if (!updateScript_.empty()) {
            outcome = updateScript_.front();
            updateScript_.pop_front();
        }
        // Checked after the pop, so a call with information that offers no update still uses up
        // one scripted outcome, and replaces it with this failure.
        if (info.availability != UpdateAvailability::UpdateAvailable)
            outcome = {AppUpdateStatus::Failed, AppUpdateErrorCode::ErrorUpdateUnavailable};
        // A flexible update stops short of installing; scripted Failed and Canceled outcomes pass
        // through unchanged.
        if (!immediate && outcome.status == AppUpdateStatus::Installed)
            outcome.status = AppUpdateStatus::Downloaded;
    }
    // Read once, so a SetStepDelayMs call during the update doesn't alter the pace of its
    // remaining steps.
    const int step = stepDelayMs_;
    // Each queued step holds the shared request, which therefore survives until the last step even
    // if the caller drops its pointer.
    auto finish = [this, request, outcome, completed] {
        // Progress stays where the last step left it: 0 for an early failure, 1 after the
        // download. DownloadProgress has released the request's mutex before Move locks it, as
        // arguments are evaluated first.
        request->Move(outcome.status, request->DownloadProgress(), outcome.error, true);
        // The flag is set before the completion is raised, so a callback that calls CompleteUpdate
        // at once finds the download.
        if (outcome.status == AppUpdateStatus::Downloaded) {
            std::lock_guard lock(mutex_);
            downloaded_ = true;
        }
        if (completed)
            dispatcher_.Raise("OnUpdateComplete", {std::string(AppUpdateStatusName(outcome.status))}, 0,
                              [request, completed] { completed(request); });
    };
    // A failure found before any download answers after one step; the rest download in two.
    if (outcome.error == AppUpdateErrorCode::ErrorUpdateUnavailable) {
        // The error code alone selects this path, so a scripted outcome with
        // ErrorUpdateUnavailable also skips the download steps.
        dispatcher_.After(step, finish);
        return request;
    }
    // Each step schedules the next, which keeps them in order. With a step of 150 ms the request
    // is at 0.5 after about 150 ms, at 1.0 after 300, and done after 450.
    dispatcher_.After(step, [this, request, step, immediate, finish] {
        request->Move(AppUpdateStatus::Downloading, 0.5f);
        dispatcher_.After(step, [this, request, step, immediate, finish] {
            request->Move(immediate ? AppUpdateStatus::Installing : AppUpdateStatus::Downloading, 1.0f);
            dispatcher_.After(step, finish);
        });
    });
    return request;
}

Future<AppUpdateErrorCode> LocalAppUpdateManager::CompleteUpdate() {
    dispatcher_.Record("CompleteUpdate");
    AppUpdateErrorCode answer;
    {
        std::lock_guard lock(mutex_);
        // The flag is read and cleared under one lock, so one download satisfies one call: a
        // second CompleteUpdate without a new download answers ErrorDownloadNotPresent.
        answer = downloaded_ ? AppUpdateErrorCode::NoError : AppUpdateErrorCode::ErrorDownloadNotPresent;
        downloaded_ = false;
    }
    return dispatcher_.Resolve<AppUpdateErrorCode>(
        "CompleteUpdate", stepDelayMs_, [answer]() -> std::optional<AppUpdateErrorCode> { return answer; });
}

}  // namespace Sdk::Update
