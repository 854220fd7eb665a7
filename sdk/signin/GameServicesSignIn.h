#pragma once

#include <string>
#include <string_view>

#include "sdk/core/Future.h"
#include "sdk/core/Journal.h"

namespace Sdk::SignIn {

enum class SignInStatus { Success, InternalError, Canceled };
std::string_view SignInStatusName(SignInStatus status);

// The platform's game-services sign-in: authenticate the device's player, then ask for a
// one-time server code that the online services take for a sign-in or a link. Both answer later,
// on the service's thread.
class IGameServicesSignIn {
public:
    virtual ~IGameServicesSignIn() = default;
    virtual Future<SignInStatus> Authenticate() = 0;
    // Empty when the player is not authenticated.
    virtual Future<std::string> RequestServerSideAccess(bool forceRefreshToken) = 0;
    virtual std::string GetUserDisplayName() const = 0;
    virtual Journal& journal() = 0;
};

}  // namespace Sdk::SignIn
