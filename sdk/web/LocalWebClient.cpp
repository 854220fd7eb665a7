/*
 * Answers GET requests from a table of canned routes. Get picks a route under the mutex, or makes
 * up a failure when the device is offline or the address is unknown, turns it into a Response and
 * hands that to the dispatcher with the route's delay. Since the route is copied at call time,
 * later changes to the table don't affect requests already waiting.
 */
#include "sdk/web/LocalWebClient.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/device/Application.h"

namespace Sdk::Web {

std::string_view ResultName(Result result) {
    switch (result) {
        case Result::Success:
            return "Success";
        case Result::ConnectionError:
            return "ConnectionError";
        case Result::ProtocolError:
            return "ProtocolError";
        case Result::DataProcessingError:
            return "DataProcessingError";
    }
    return "Unknown";
}

void LocalWebClient::SetRoute(std::string address, Route route) {
    std::lock_guard lock(mutex_);
    routes_[std::move(address)] = std::move(route);
}

void LocalWebClient::RemoveRoute(const std::string& address) {
    std::lock_guard lock(mutex_);
    routes_.erase(address);
}

void LocalWebClient::ClearRoutes() {
    std::lock_guard lock(mutex_);
    routes_.clear();
}

std::string LocalWebClient::ClientConfigDocument(std::string_view country) {
    return Engine::Format(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<settings>\n"
        "  <client ip=\"203.0.113.24\" lat=\"51.5\" lon=\"-0.12\" isp=\"Local test network\" "
        "isprating=\"3.7\" rating=\"0\" ispdlavg=\"0\" ispulavg=\"0\" loggedin=\"0\" country=\"{0}\"/>\n"
        "  <server-config threadcount=\"4\" ignoreids=\"\" notonmap=\"\" forcepingid=\"\" "
        "preferredserverid=\"\"/>\n"
        "</settings>\n",
        country);
}

void LocalWebClient::Get(const std::string& uri, Done done) {
    dispatcher_.Record("Get", {uri});
    // Without a callback the request is still journaled, but no response is raised.
    if (!done) return;
    Route route;
    // Reachability comes before the table, so even an address with a route fails while offline.
    if (Engine::Application::InternetReachability() == Engine::NetworkReachability::NotReachable) {
        route = {kFailDelayMs, Result::ConnectionError, "", kOffline};
    } else {
        std::lock_guard lock(mutex_);
        auto it = routes_.find(uri);
        route = it != routes_.end() ? it->second : Route{kFailDelayMs, Result::ConnectionError, "", kNoRoute};
    }
    // A failed route's body is dropped, so callers see a body only on success.
    Response response{route.result, route.result == Result::Success ? route.body : "", route.error};
    // A failure always carries some text: an empty one becomes a status line for ProtocolError and
    // the result's name for the others, such as "DataProcessingError".
    if (route.result != Result::Success && response.error.empty())
        response.error = route.result == Result::ProtocolError ? "HTTP/1.1 500 Internal Server Error"
                                                               : std::string(ResultName(route.result));
    // Held by pointer so that the non-mutable lambda can move the response out instead of copying
    // its body.
    auto shared = std::make_shared<Response>(std::move(response));
    dispatcher_.Raise("Response", {uri, std::string(ResultName(shared->result))}, route.delayMs,
                      [shared, done = std::move(done)] { done(std::move(*shared)); });
}

}  // namespace Sdk::Web
