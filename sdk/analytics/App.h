#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/core/Future.h"
#include "sdk/core/Journal.h"

namespace Sdk::Analytics {

// What the product-analytics service found when it checked the device for what it needs.
enum class DependencyStatus { Available, Missing, Disabled, Updating, Other };
std::string_view DependencyStatusName(DependencyStatus status);

struct AppHandle {
    std::string name;
};

// The product-analytics service's application: the dependency check that analytics, remote
// configuration, crash reporting and push messaging each run first, and the default application
// whose taking sets the service up.
class IApp {
public:
    virtual ~IApp() = default;
    // Completes after a while on the service's thread.
    virtual Future<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
    // None until a check has found the dependencies available.
    virtual std::optional<AppHandle> DefaultInstance() = 0;
    virtual Journal& journal() = 0;
};

}  // namespace Sdk::Analytics
