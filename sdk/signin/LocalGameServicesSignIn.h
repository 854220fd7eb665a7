#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <string>

#include "sdk/core/Dispatcher.h"
#include "sdk/signin/GameServicesSignIn.h"

namespace Sdk::SignIn {

// The local game-services sign-in: one account on this device, its display name and a server
// code per request ("gpgs:<account>:<n>", which the local online services take). Scripted
// outcomes are used up one call at a time; without one, authentication succeeds.
class LocalGameServicesSignIn final : public IGameServicesSignIn {
public:
    static constexpr const char* kDefaultAccount = "g-local-player";
    static constexpr const char* kDefaultDisplayName = "Local Player";

    LocalGameServicesSignIn() : dispatcher_("game-services", Delivery::Worker) {}
    ~LocalGameServicesSignIn() override { dispatcher_.Shutdown(); }

    void SetDelivery(Delivery delivery) { dispatcher_.SetDelivery(delivery); }
    void SetDelayMs(int ms) { delayMs_ = ms; }
    void ScriptAuthenticate(SignInStatus outcome);
    void SetAccount(std::string accountId, std::string displayName);
    bool WaitIdle(std::chrono::milliseconds timeout) { return dispatcher_.WaitIdle(timeout); }
    void Shutdown() { dispatcher_.Shutdown(); }

    Future<SignInStatus> Authenticate() override;
    Future<std::string> RequestServerSideAccess(bool forceRefreshToken) override;
    std::string GetUserDisplayName() const override;
    Journal& journal() override { return dispatcher_.journal(); }

private:
    mutable std::mutex mutex_;
    std::deque<SignInStatus> script_;
    std::string account_ = kDefaultAccount;
    std::string displayName_ = kDefaultDisplayName;
    bool authenticated_ = false;
    int codes_ = 0;
    // The platform's sign-in sheet takes its time: longer than the online services' start and
    // sign-in, as on a phone.
    std::atomic<int> delayMs_{1000};
    Dispatcher dispatcher_;
};

}  // namespace Sdk::SignIn
