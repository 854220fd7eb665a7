/*
 * Passes device tokens and messages to subscribed handlers through a dispatcher, after a delay.
 * Subscribing adds a handler to one of two events, and the Deliver methods raise that event from a
 * dispatcher callback. A new token handler is also sent deviceToken_ without any call to
 * DeliverToken.
 */
#include "sdk/analytics/LocalMessaging.h"

#include "sdk/core/Guard.h"

namespace Sdk::Analytics {

int LocalMessaging::SubscribeTokenReceived(std::function<void(const TokenReceivedArgs&)> handler) {
    dispatcher_.Record("SubscribeTokenReceived");
    int id = token_.Add(handler);
    if (id == 0) return 0;
    // This token goes to the new handler alone, called directly and not through token_, so earlier
    // subscribers are not told again.
    TokenReceivedArgs args{deviceToken_};
    // The journal notes that a token arrived, never the token.
    dispatcher_.Raise("TokenReceived", {}, tokenDelayMs_, [handler, args] { handler(args); });
    return id;
}

void LocalMessaging::UnsubscribeTokenReceived(int subscription) {
    dispatcher_.Record("UnsubscribeTokenReceived");
    token_.Remove(subscription);
}

int LocalMessaging::SubscribeMessageReceived(std::function<void(const MessageReceivedArgs&)> handler) {
    dispatcher_.Record("SubscribeMessageReceived");
    return message_.Add(std::move(handler));
}

void LocalMessaging::UnsubscribeMessageReceived(int subscription) {
    dispatcher_.Record("UnsubscribeMessageReceived");
    message_.Remove(subscription);
}

void LocalMessaging::DeliverToken(const std::string& token, int delayMs) {
    TokenReceivedArgs args{token};
    dispatcher_.Raise("TokenReceived", {}, delayMs, [this, args] { token_.Raise(args); });
}

void LocalMessaging::DeliverMessage(const MessageReceivedArgs& message, int delayMs) {
    // Raise is given only the sender as its argument; the full message travels in the callback's
    // own copy.
    dispatcher_.Raise("MessageReceived", {message.from}, delayMs,
                      [this, message] { message_.Raise(message); });
}

}  // namespace Sdk::Analytics
