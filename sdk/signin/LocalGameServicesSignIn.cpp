/*
 * Simulates a platform sign-in whose account and outcomes are set by the program. Authenticate
 * decides whether a player is present, and that state governs the server codes and the display
 * name handed out afterwards. State changes happen under mutex_ at the time of the call; only the
 * answers are delayed.
 */
#include "sdk/signin/LocalGameServicesSignIn.h"

#include <optional>

namespace Sdk::SignIn {

std::string_view SignInStatusName(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success:
            return "Success";
        case SignInStatus::InternalError:
            return "InternalError";
        case SignInStatus::Canceled:
            return "Canceled";
    }
    return "Unknown";
}

void LocalGameServicesSignIn::ScriptAuthenticate(SignInStatus outcome) {
    std::lock_guard lock(mutex_);
    script_.push_back(outcome);
}

// The authenticated state is untouched, so a new account shows up in the next code and display
// name without another Authenticate.
void LocalGameServicesSignIn::SetAccount(std::string accountId, std::string displayName) {
    std::lock_guard lock(mutex_);
    account_ = std::move(accountId);
    displayName_ = std::move(displayName);
}

Future<SignInStatus> LocalGameServicesSignIn::Authenticate() {
    dispatcher_.Record("Authenticate");
    SignInStatus outcome = SignInStatus::Success;
    {
        std::lock_guard lock(mutex_);
        if (!script_.empty()) {
            outcome = script_.front();
            script_.pop_front();
        }
        // Set before the delayed answer, so a server code requested right after this call already
        // sees the outcome. A failed attempt also ends an earlier successful one.
        authenticated_ = outcome == SignInStatus::Success;
    }
    return dispatcher_.Resolve<SignInStatus>("Authenticate", delayMs_,
                                             [outcome]() -> std::optional<SignInStatus> { return outcome; });
}

Future<std::string> LocalGameServicesSignIn::RequestServerSideAccess(bool forceRefreshToken) {
    dispatcher_.Record("RequestServerSideAccess", {forceRefreshToken ? "refresh" : ""});
    std::string code;
    {
        std::lock_guard lock(mutex_);
        // The counter keeps codes for one account distinct: with codes_ at 4, account "a1" gets
        // "gpgs:a1:5" and then "gpgs:a1:6". forceRefreshToken affects the journal entry alone.
        if (authenticated_) code = "gpgs:" + account_ + ":" + std::to_string(++codes_);
    }
    return dispatcher_.Resolve<std::string>("RequestServerSideAccess", delayMs_ / 2,
                                            [code]() -> std::optional<std::string> { return code; });
}

std::string LocalGameServicesSignIn::GetUserDisplayName() const {
    std::lock_guard lock(mutex_);
    return authenticated_ ? displayName_ : std::string();
}

}  // namespace Sdk::SignIn
