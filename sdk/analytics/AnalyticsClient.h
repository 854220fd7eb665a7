/*
 * Defines what game code hands to product analytics: typed event parameters, consent choices,
 * shared name constants and the abstract client that takes them. A caller builds Parameter values,
 * usually under a name from Names, and passes them to LogEvent. Implementations also expose a
 * Journal.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "sdk/core/Journal.h"

namespace Sdk::Analytics {

// One typed event parameter.
struct Parameter {
    std::string name;
    // Holds exactly one alternative. ParameterText tests for string and int64_t and takes the rest
    // as double, so a new alternative needs a branch there.
    std::variant<std::string, int64_t, double> value;

    Parameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    Parameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
    Parameter(std::string n, int64_t v) : name(std::move(n)), value(v) {}
    // Without this overload an int argument would be ambiguous between int64_t and double.
    // Parameter("level", 5) therefore compiles and stores int64_t 5.
    Parameter(std::string n, int v) : name(std::move(n)), value(static_cast<int64_t>(v)) {}
    Parameter(std::string n, double v) : name(std::move(n)), value(v) {}
};

// The enumerator order is also the key order of the map given to SetConsent.
enum class ConsentType { AnalyticsStorage, AdStorage, AdUserData, AdPersonalization };
enum class ConsentStatus { Granted, Denied };

// The service's standard event, parameter and user-property names.
namespace Names {
inline constexpr const char* EventLevelUp = "level_up";
inline constexpr const char* EventTutorialComplete = "tutorial_complete";
inline constexpr const char* EventEarnVirtualCurrency = "earn_virtual_currency";
inline constexpr const char* EventSpendVirtualCurrency = "spend_virtual_currency";
inline constexpr const char* ParameterLevel = "level";
inline constexpr const char* ParameterCharacter = "character";
inline constexpr const char* UserPropertySignUpMethod = "sign_up_method";
}  // namespace Names

// The product-analytics client. Safe to call from any thread.
class IAnalyticsClient {
public:
    virtual ~IAnalyticsClient() = default;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    // Inactivity after which the next event starts a new visit.
    virtual void SetSessionTimeoutDuration(std::chrono::milliseconds timeout) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters = {}) = 0;
    virtual void SetConsent(const std::map<ConsentType, ConsentStatus>& consent) = 0;
    virtual Journal& journal() = 0;
};

}  // namespace Sdk::Analytics
