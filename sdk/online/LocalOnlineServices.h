#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "sdk/core/Dispatcher.h"
#include "sdk/online/LeaderboardServer.h"
#include "sdk/online/OnlineServices.h"

namespace Sdk::Online {

// The local online services: a server kept in the data folder (LeaderboardServer), reached
// after a latency, answering on the service's thread. Every call but the initialisation needs
// it done; every call but the sign-ins needs a signed-in player; with no internet reachability
// (--network offline) every call fails with a network error. A call fails on command too: a
// scripted failure is used up by the next call of that name ("Initialize", "SignInAnonymously",
// "SignInWithGooglePlayGames", "LinkWithGooglePlayGames", "UpdatePlayerName", "AddPlayerScore",
// "GetScores", "GetPlayerScore", "GetVersions").
class LocalOnlineServices final : public IOnlineServices,
                                  public IAuthenticationService,
                                  public ILeaderboardsService {
public:
    LocalOnlineServices();
    ~LocalOnlineServices() override { dispatcher_.Shutdown(); }

    // Opens (or seeds) the server file there; empty keeps the server in memory.
    void SetDataFolder(const std::filesystem::path& folder);
    void SetDelivery(Delivery delivery) { dispatcher_.SetDelivery(delivery); }
    void SetLatencyMs(int ms) { latencyMs_ = ms; }
    void ScriptFailure(const std::string& call, ErrorCode code);
    // Tests: reads or changes the server under the service's lock.
    void WithServer(const std::function<void(LeaderboardServer&)>& f);
    bool WaitIdle(std::chrono::milliseconds timeout) { return dispatcher_.WaitIdle(timeout); }
    void Shutdown() { dispatcher_.Shutdown(); }

    Future<ServiceError> InitializeAsync() override;
    bool IsInitialized() const override;
    IAuthenticationService& Authentication() override { return *this; }
    ILeaderboardsService& Leaderboards() override { return *this; }
    Journal& journal() override { return dispatcher_.journal(); }

    Future<ServiceError> SignInAnonymouslyAsync() override;
    Future<ServiceError> SignInWithGooglePlayGamesAsync(const std::string& serverCode) override;
    Future<ServiceError> LinkWithGooglePlayGamesAsync(const std::string& serverCode) override;
    Future<Result<std::string>> UpdatePlayerNameAsync(const std::string& name) override;
    bool IsSignedIn() const override;
    std::string PlayerId() const override;
    std::string PlayerName() const override;
    int AddSignedInListener(std::function<void()> listener) override;
    int AddSignInFailedListener(std::function<void(const ServiceError&)> listener) override;
    void RemoveListener(int id) override;

    Future<Result<PlayerEntry>> AddPlayerScoreAsync(const std::string& boardId, double score,
                                                    const std::optional<Metadata>& metadata) override;
    Future<Result<ScoresPage>> GetScoresAsync(const std::string& boardId, int limit,
                                              bool includeMetadata) override;
    Future<Result<PlayerEntry>> GetPlayerScoreAsync(const std::string& boardId) override;
    Future<Result<std::vector<BoardVersion>>> GetVersionsAsync(const std::string& boardId) override;

private:
    // The error a call meets before it reaches the server, taken when it is made.
    std::optional<ServiceError> Refusal(const std::string& call, bool needsSession);
    template <typename T>
    Future<T> Answer(const std::string& call, std::function<T()> produce);
    Future<ServiceError> SignIn(const std::string& call,
                                std::function<Result<std::string>(LeaderboardServer&)> how);
    void SignedIn(const std::string& playerId);
    void SignInFailed(const ServiceError& error);

    mutable std::mutex mutex_;
    LeaderboardServer server_;
    bool initialized_ = false;
    std::optional<std::string> playerId_;
    std::map<std::string, std::deque<ErrorCode>> scripted_;
    std::map<int, std::function<void()>> signedInListeners_;
    std::map<int, std::function<void(const ServiceError&)>> failedListeners_;
    int nextListener_ = 1;
    std::atomic<int> latencyMs_{350};
    Dispatcher dispatcher_;
};

}  // namespace Sdk::Online
