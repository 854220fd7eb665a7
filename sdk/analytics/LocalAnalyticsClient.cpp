/*
 * A local analytics client that records calls instead of sending them. Each setter and LogEvent
 * writes a journal entry before any state changes; state that can be read back sits behind mutex_,
 * and the getters return copies taken under it. LogEvent also appends the event to file_ as JSON.
 */
#include "sdk/analytics/LocalAnalyticsClient.h"

#include <charconv>

#include "engine/base/BoundedTail.h"

namespace Sdk::Analytics {
namespace {

// Shortest text that reads back as the same double, so 0.5 gives "0.5" and 3.0 gives "3", just
// like the integer 3.
std::string ParameterText(const Parameter& p) {
    if (auto s = std::get_if<std::string>(&p.value)) return *s;
    if (auto i = std::get_if<int64_t>(&p.value)) return std::to_string(*i);
    char buffer[32];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, std::get<double>(p.value));
    // to_chars writes no terminating zero; r.ptr marks the end of the text.
    return std::string(buffer, r.ptr);
}

const char* ConsentTypeName(ConsentType type) {
    switch (type) {
        case ConsentType::AnalyticsStorage:
            return "analytics_storage";
        case ConsentType::AdStorage:
            return "ad_storage";
        case ConsentType::AdUserData:
            return "ad_user_data";
        case ConsentType::AdPersonalization:
            return "ad_personalization";
    }
    // Reached only by a value without a case above.
    return "unknown";
}

}  // namespace

void LocalAnalyticsClient::SetAnalyticsCollectionEnabled(bool enabled) {
    journal_.RecordCall("SetAnalyticsCollectionEnabled", {enabled ? "true" : "false"});
    std::lock_guard lock(mutex_);
    collection_ = enabled;
}

void LocalAnalyticsClient::SetUserProperty(const std::string& name, const std::string& value) {
    journal_.RecordCall("SetUserProperty", {name, value});
    std::lock_guard lock(mutex_);
    properties_[name] = value;
}

void LocalAnalyticsClient::SetSessionTimeoutDuration(std::chrono::milliseconds timeout) {
    journal_.RecordCall("SetSessionTimeoutDuration", {std::to_string(timeout.count())});
}

void LocalAnalyticsClient::SetUserId(const std::string& userId) {
    journal_.RecordCall("SetUserId", {userId});
    std::lock_guard lock(mutex_);
    userId_ = userId;
}

void LocalAnalyticsClient::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    std::vector<std::string> args{name};
    // Starts as an object so that an event without parameters is written as {} and not null.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& p : parameters) {
        args.push_back(p.name + "=" + ParameterText(p));
        // Keeps the value's own type in the JSON. A repeated name overwrites here, so level=1 then
        // level=2 leaves 2 in the file, while the journal and events_ keep both.
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    }
    journal_.RecordCall("LogEvent", std::move(args));
    {
        // The lock ends with this block, so the file write does not hold up the getters.
        std::lock_guard lock(mutex_);
        events_.push_back(LoggedEvent{name, parameters});
        // The file keeps every event; memory keeps the recent ones tests look at.
        Engine::KeepTail(events_, 1024);
    }
    nlohmann::ordered_json line;
    line["event"] = name;
    line["params"] = std::move(params);
    file_.Append(line);
}

void LocalAnalyticsClient::SetConsent(const std::map<ConsentType, ConsentStatus>& consent) {
    std::vector<std::string> args;
    // The map iterates in enumerator order, so analytics_storage comes before ad_storage however
    // the caller filled it. Types not in the map get no entry.
    for (const auto& [type, status] : consent)
        args.push_back(std::string(ConsentTypeName(type)) + "=" +
                       (status == ConsentStatus::Granted ? "granted" : "denied"));
    journal_.RecordCall("SetConsent", std::move(args));
}

std::vector<LocalAnalyticsClient::LoggedEvent> LocalAnalyticsClient::Events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

bool LocalAnalyticsClient::CollectionEnabled() const {
    std::lock_guard lock(mutex_);
    return collection_;
}

std::string LocalAnalyticsClient::UserId() const {
    std::lock_guard lock(mutex_);
    return userId_;
}

std::map<std::string, std::string> LocalAnalyticsClient::UserProperties() const {
    std::lock_guard lock(mutex_);
    return properties_;
}

}  // namespace Sdk::Analytics
