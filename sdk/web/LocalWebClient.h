#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "sdk/core/Dispatcher.h"
#include "sdk/web/WebClient.h"

namespace Sdk::Web {

// The local HTTP client: it never touches the network. Each address it knows has a route (how long
// the answer takes, how it ends, its body); an address with no route fails to resolve, and every
// request fails to connect while the device has no network (--network offline). Answers come from
// the service thread, posted to the main thread, after their delay on the service clock.
class LocalWebClient final : public IWebClient {
public:
    struct Route {
        int delayMs = 300;
        Result result = Result::Success;
        std::string body;
        std::string error;  // for the failures; a default text when empty
    };

    static constexpr int kFailDelayMs = 150;
    static constexpr const char* kNoRoute = "Cannot resolve destination host";
    static constexpr const char* kOffline = "Cannot connect to destination host";

    LocalWebClient() : dispatcher_("web", Delivery::MainThread) {}
    ~LocalWebClient() override { dispatcher_.Shutdown(); }

    // Replaces the route of `address` (the whole URI, compared exactly).
    void SetRoute(std::string address, Route route);
    void RemoveRoute(const std::string& address);
    void ClearRoutes();

    // A speed-test service's client-configuration document whose client is in `country`.
    static std::string ClientConfigDocument(std::string_view country);

    void SetDelivery(Delivery delivery) { dispatcher_.SetDelivery(delivery); }
    bool WaitIdle(std::chrono::milliseconds timeout) { return dispatcher_.WaitIdle(timeout); }
    void Shutdown() { dispatcher_.Shutdown(); }

    void Get(const std::string& uri, Done done) override;
    Journal& journal() override { return dispatcher_.journal(); }

private:
    std::mutex mutex_;
    std::map<std::string, Route> routes_;
    Dispatcher dispatcher_;
};

}  // namespace Sdk::Web
