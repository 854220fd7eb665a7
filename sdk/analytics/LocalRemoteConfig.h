#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <optional>

#include "sdk/analytics/RemoteConfig.h"
#include "sdk/core/Dispatcher.h"

namespace Sdk::Analytics {

// The server's values come from a JSON object of key to text, number or truth value, read when a
// fetch answers: the file given by the settings, or script values that take its place. No file
// means a server that sets nothing; so does an optional file (the data folder's) that is missing.
// A file that was asked for but is missing, is not a regular file or is damaged fails the fetch
// with one log line; a value of another kind (object, array, null) is skipped with one log line
// naming the key.
class LocalRemoteConfig final : public IRemoteConfig {
public:
    LocalRemoteConfig() : dispatcher_("remote-config", Delivery::Worker) {}
    ~LocalRemoteConfig() override { dispatcher_.Shutdown(); }

    void SetServerFile(const std::filesystem::path& file, bool required = false);
    // The server file's text as values; nullopt (with the log line) for text that is no JSON
    // object. `file` names it in the log.
    static std::optional<std::map<std::string, std::string>> ParseServerText(std::string_view text,
                                                                             const std::string& file);
    void SetServerValues(std::map<std::string, std::string> values);
    void ScriptFetch(bool succeeds, int delayMs = 800) {
        fetchSucceeds_ = succeeds;
        fetchDelayMs_ = delayMs;
    }
    // Set-defaults and activation answer after this many milliseconds.
    void SetStepDelayMs(int ms) { stepDelayMs_ = ms; }
    void SetDelivery(Delivery delivery) { dispatcher_.SetDelivery(delivery); }
    bool WaitIdle(std::chrono::milliseconds timeout) { return dispatcher_.WaitIdle(timeout); }
    void Shutdown() { dispatcher_.Shutdown(); }

    Future<bool> SetDefaultsAsync(const std::map<std::string, DefaultValue>& defaults) override;
    Future<FetchStatus> FetchAsync(std::chrono::seconds maxCacheAge) override;
    FetchStatus LastFetchStatus() const override;
    Future<bool> ActivateAsync() override;
    ConfigValue GetValue(const std::string& key) const override;
    Journal& journal() override { return dispatcher_.journal(); }

private:
    std::optional<std::map<std::string, std::string>> ReadServer() const;

    mutable std::mutex mutex_;
    std::filesystem::path serverFile_;
    bool serverFileRequired_ = false;
    std::optional<std::map<std::string, std::string>> scriptedValues_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    bool hasFetched_ = false;
    FetchStatus lastStatus_ = FetchStatus::NoFetchYet;
    std::atomic<bool> fetchSucceeds_{true};
    std::atomic<int> fetchDelayMs_{800};
    std::atomic<int> stepDelayMs_{50};
    Dispatcher dispatcher_;
};

}  // namespace Sdk::Analytics
