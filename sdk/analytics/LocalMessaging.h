#pragma once

#include <atomic>
#include <string>

#include "sdk/analytics/Messaging.h"
#include "sdk/core/Dispatcher.h"
#include "sdk/core/Event.h"

namespace Sdk::Analytics {

// A new token handler is handed the device's token after a delay, as the service does once it
// has registered the device. Tests and the developer tools deliver more tokens and messages.
class LocalMessaging final : public IMessaging {
public:
    LocalMessaging() : dispatcher_("messaging", Delivery::Worker) {}
    ~LocalMessaging() override { dispatcher_.Shutdown(); }

    void SetDelivery(Delivery delivery) { dispatcher_.SetDelivery(delivery); }
    void SetTokenDelayMs(int ms) { tokenDelayMs_ = ms; }
    void DeliverToken(const std::string& token, int delayMs = 0);
    void DeliverMessage(const MessageReceivedArgs& message, int delayMs = 0);
    int TokenSubscribers() const { return token_.Count(); }
    int MessageSubscribers() const { return message_.Count(); }
    bool WaitIdle(std::chrono::milliseconds timeout) { return dispatcher_.WaitIdle(timeout); }
    void Shutdown() { dispatcher_.Shutdown(); }

    int SubscribeTokenReceived(std::function<void(const TokenReceivedArgs&)> handler) override;
    void UnsubscribeTokenReceived(int subscription) override;
    int SubscribeMessageReceived(std::function<void(const MessageReceivedArgs&)> handler) override;
    void UnsubscribeMessageReceived(int subscription) override;
    Journal& journal() override { return dispatcher_.journal(); }

private:
    Event<TokenReceivedArgs> token_{"TokenReceived"};
    Event<MessageReceivedArgs> message_{"MessageReceived"};
    std::atomic<int> tokenDelayMs_{600};
    std::string deviceToken_ = "local-device-token-7f3a";
    Dispatcher dispatcher_;
};

}  // namespace Sdk::Analytics
