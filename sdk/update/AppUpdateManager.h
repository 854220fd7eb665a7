#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "sdk/core/Future.h"
#include "sdk/core/Journal.h"

namespace Sdk::Update {

enum class UpdateAvailability {
    Unknown = 0,
    UpdateNotAvailable,
    UpdateAvailable,
    DeveloperTriggeredUpdateInProgress
};
enum class AppUpdateStatus {
    Unknown = 0,
    Pending,
    Downloading,
    Downloaded,
    Installing,
    Installed,
    Failed,
    Canceled
};
enum class AppUpdateErrorCode {
    NoError = 0,
    ErrorUnknown,
    ErrorApiNotAvailable,
    ErrorInvalidRequest,
    ErrorUpdateUnavailable,
    ErrorUpdateNotAllowed,
    ErrorDownloadNotPresent,
    ErrorPlayStoreNotFound,
};
enum class AppUpdateType { Immediate, Flexible };

std::string_view UpdateAvailabilityName(UpdateAvailability value);
std::string_view AppUpdateStatusName(AppUpdateStatus value);
std::string_view AppUpdateErrorCodeName(AppUpdateErrorCode value);

// What the store says of the installed app.
struct AppUpdateInfo {
    UpdateAvailability availability = UpdateAvailability::UpdateNotAvailable;
    int updatePriority = 0;  // 0 to 5, set by the publisher
    int availableVersionCode = 0;
};

struct AppUpdateInfoResult {
    AppUpdateErrorCode error = AppUpdateErrorCode::NoError;
    std::optional<AppUpdateInfo> info;  // set exactly when there is no error
};

struct AppUpdateOptions {
    AppUpdateType type = AppUpdateType::Immediate;
    bool allowAssetPackDeletion = false;
    static AppUpdateOptions ImmediateAppUpdateOptions(bool allowAssetPackDeletion = false) {
        return {AppUpdateType::Immediate, allowAssetPackDeletion};
    }
    static AppUpdateOptions FlexibleAppUpdateOptions(bool allowAssetPackDeletion = false) {
        return {AppUpdateType::Flexible, allowAssetPackDeletion};
    }
};

// A running update. The service moves it on from its own thread; any thread may read it.
class AppUpdateRequest {
public:
    virtual ~AppUpdateRequest() = default;
    virtual AppUpdateStatus Status() const = 0;
    virtual AppUpdateErrorCode Error() const = 0;
    virtual float DownloadProgress() const = 0;
    // True once the request has reached its last status (installed, downloaded, failed, canceled).
    virtual bool IsDone() const = 0;
};

// The store's in-app update: ask whether a newer version is offered, then start an immediate
// (blocking) or flexible (background) update with what the check gave. Answers come later, on
// the service's thread.
class IAppUpdateManager {
public:
    using Completed = std::function<void(std::shared_ptr<const AppUpdateRequest>)>;
    virtual ~IAppUpdateManager() = default;
    virtual Future<AppUpdateInfoResult> GetAppUpdateInfo() = 0;
    // `completed` (may be empty) runs once the request is done. Information that offers no
    // update fails the request with ErrorUpdateUnavailable.
    virtual std::shared_ptr<const AppUpdateRequest> StartUpdate(const AppUpdateInfo& info,
                                                                const AppUpdateOptions& options,
                                                                Completed completed) = 0;
    // Installs a downloaded flexible update; without one it fails with ErrorDownloadNotPresent.
    virtual Future<AppUpdateErrorCode> CompleteUpdate() = 0;
    virtual Journal& journal() = 0;
};

}  // namespace Sdk::Update
