#pragma once

#include <functional>
#include <map>
#include <string>

#include "sdk/core/Journal.h"

namespace Sdk::Attribution {

struct AdRevenueData {
    std::string monetizationNetwork;
    int mediationNetwork = 0;  // the service's mediation-network number
    std::string currencyIso4217Code;
    double eventRevenue = 0.0;
};

// The attribution service: started once with the app's key, then events with a text map, the
// customer user id and ad-revenue records. Safe to call from any thread.
class IAttribution {
public:
    virtual ~IAttribution() = default;
    virtual void Init(const std::string& devKey, const std::string& appId) = 0;
    // `done` is raised on the service's thread with whether the start succeeded.
    virtual void Start(std::function<void(bool)> done = nullptr) = 0;
    virtual bool IsStarted() const = 0;
    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
    virtual void LogAdRevenue(const AdRevenueData& revenue,
                              const std::map<std::string, std::string>& additional) = 0;
    virtual Journal& journal() = 0;
};

}  // namespace Sdk::Attribution
