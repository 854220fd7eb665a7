/*
 * Backs the analytics interface with local storage: a journal, an event file and members that the
 * getters read back. The in-memory state sits behind mutex_, while the data folder and file path
 * go straight to file_ and the journal is handed out by reference. Set the data folder through
 * SetDataFolder, since file_ is built with a name alone.
 */
#pragma once

#include <filesystem>
#include <mutex>

#include "sdk/analytics/AnalyticsClient.h"
#include "sdk/core/EventFile.h"

namespace Sdk::Analytics {

// Keeps every event and appends each one as a JSON line to analytics_events.jsonl in the data
// folder: {"time":…,"event":name,"params":{name:value,…}} with numbers as JSON numbers.
class LocalAnalyticsClient final : public IAnalyticsClient {
public:
    static constexpr const char* FileName = "analytics_events.jsonl";

    LocalAnalyticsClient() : journal_("analytics") {}

    void SetDataFolder(const std::filesystem::path& folder) { file_.SetFolder(folder); }
    std::filesystem::path EventFilePath() const { return file_.Path(); }

    struct LoggedEvent {
        std::string name;
        std::vector<Parameter> parameters;
    };
    // Returned by value, so the caller holds a copy that later LogEvent calls do not change.
    std::vector<LoggedEvent> Events() const;
    bool CollectionEnabled() const;
    std::string UserId() const;
    std::map<std::string, std::string> UserProperties() const;

    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetSessionTimeoutDuration(std::chrono::milliseconds timeout) override;
    void SetUserId(const std::string& userId) override;
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
    void SetConsent(const std::map<ConsentType, ConsentStatus>& consent) override;
    Journal& journal() override { return journal_; }

private:
    Journal journal_;
    EventFile file_{FileName};
    // Mutable so that the const getters can lock it as well.
    mutable std::mutex mutex_;
    std::vector<LoggedEvent> events_;
    bool collection_ = false;
    std::string userId_;
    std::map<std::string, std::string> properties_;
};

}  // namespace Sdk::Analytics
