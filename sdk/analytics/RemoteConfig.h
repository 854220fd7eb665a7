#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "sdk/core/Future.h"
#include "sdk/core/Journal.h"

namespace Sdk::Analytics {

using DefaultValue = std::variant<int64_t, bool, std::string, double>;

enum class FetchStatus { NoFetchYet, Success, Failure, Pending };
enum class ValueSource { Static, Default, Remote };

// A value as the service holds it: always text, read as a number or truth value by the caller.
struct ConfigValue {
    std::string text;
    ValueSource source = ValueSource::Static;
};

// The service's remote configuration: in-app defaults, a fetch of the server's values that takes
// time and can fail, activation of what was fetched, and the current value of a key.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    virtual Future<bool> SetDefaultsAsync(const std::map<std::string, DefaultValue>& defaults) = 0;
    // Completes with the fetch's status; LastFetchStatus says the same afterwards.
    virtual Future<FetchStatus> FetchAsync(std::chrono::seconds maxCacheAge) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    // Makes the last fetched values current; completes with whether anything changed.
    virtual Future<bool> ActivateAsync() = 0;
    // The activated server value, else the default, else empty text.
    virtual ConfigValue GetValue(const std::string& key) const = 0;
    virtual Journal& journal() = 0;
};

}  // namespace Sdk::Analytics
