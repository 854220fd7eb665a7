#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <vector>

#include "sdk/attribution/Attribution.h"
#include "sdk/core/Dispatcher.h"
#include "sdk/core/EventFile.h"

namespace Sdk::Attribution {

// Keeps every event and appends each as a JSON line to attribution_events.jsonl in the data
// folder: {"time":…,"event":name,"values":{…}}; an ad-revenue record is one line with
// "ad_revenue" in place of "event".
class LocalAttribution final : public IAttribution {
public:
    static constexpr const char* FileName = "attribution_events.jsonl";

    LocalAttribution() : dispatcher_("attribution", Delivery::Worker) {}
    ~LocalAttribution() override { dispatcher_.Shutdown(); }

    void SetDataFolder(const std::filesystem::path& folder) { file_.SetFolder(folder); }
    std::filesystem::path EventFilePath() const { return file_.Path(); }
    void SetDelivery(Delivery delivery) { dispatcher_.SetDelivery(delivery); }
    void ScriptStart(bool succeeds, int delayMs = 300) {
        startSucceeds_ = succeeds;
        startDelayMs_ = delayMs;
    }
    bool WaitIdle(std::chrono::milliseconds timeout) { return dispatcher_.WaitIdle(timeout); }
    void Shutdown() { dispatcher_.Shutdown(); }

    struct SentEvent {
        std::string name;
        std::map<std::string, std::string> values;
    };
    // The newest events and revenues (at least the last 1024 of each); the event file has them all.
    std::vector<SentEvent> Events() const;
    std::vector<std::pair<AdRevenueData, std::map<std::string, std::string>>> Revenues() const;
    std::string CustomerUserId() const;

    void Init(const std::string& devKey, const std::string& appId) override;
    void Start(std::function<void(bool)> done) override;
    bool IsStarted() const override { return started_.load(); }
    void SetCustomerUserId(const std::string& userId) override;
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) override;
    void LogAdRevenue(const AdRevenueData& revenue,
                      const std::map<std::string, std::string>& additional) override;
    Journal& journal() override { return dispatcher_.journal(); }

private:
    EventFile file_{FileName};
    mutable std::mutex mutex_;
    std::vector<SentEvent> events_;
    std::vector<std::pair<AdRevenueData, std::map<std::string, std::string>>> revenues_;
    std::string customerUserId_;
    std::atomic<bool> started_{false};
    std::atomic<bool> startSucceeds_{true};
    std::atomic<int> startDelayMs_{300};
    Dispatcher dispatcher_;
};

}  // namespace Sdk::Attribution
