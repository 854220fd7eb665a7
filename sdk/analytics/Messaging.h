#pragma once

#include <functional>
#include <map>
#include <string>

#include "sdk/core/Journal.h"

namespace Sdk::Analytics {

struct TokenReceivedArgs {
    std::string token;
};

struct MessageReceivedArgs {
    std::string from;
    std::string messageId;
    std::string title;
    std::string body;
    std::map<std::string, std::string> data;
};

// The service's push messaging: the device's registration token and incoming messages, raised on
// the service's thread to every subscribed handler. Each subscription is one more handler.
class IMessaging {
public:
    virtual ~IMessaging() = default;
    virtual int SubscribeTokenReceived(std::function<void(const TokenReceivedArgs&)> handler) = 0;
    virtual void UnsubscribeTokenReceived(int subscription) = 0;
    virtual int SubscribeMessageReceived(std::function<void(const MessageReceivedArgs&)> handler) = 0;
    virtual void UnsubscribeMessageReceived(int subscription) = 0;
    virtual Journal& journal() = 0;
};

}  // namespace Sdk::Analytics
