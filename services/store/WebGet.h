#pragma once

#include <functional>
#include <string>

// The way out to the web for the store-page lookup and the profile's country look-up. The run installs an
// HTTP client; until one is, every request fails at once as a connection error, so a lookup ends with its
// error line rather than waiting for ever.
class WebGet {
public:
    struct Response {
        enum class Result { Success, ConnectionError, ProtocolError, DataProcessingError };
        Result result = Result::ConnectionError;
        std::string text;   // the body, on success
        std::string error;  // what went wrong otherwise
    };
    using Done = std::function<void(Response)>;
    // Sends a GET of `uri` and calls `done` once, from any thread.
    using Client = std::function<void(const std::string& uri, Done done)>;

    static constexpr const char* kNoClient = "no HTTP client is installed";

    // World::Reset removes the client.
    static void Install(Client client);
    // The client of the run's web stand-in (Sdk::Registry::WebClient), which every run installs.
    static Client LocalClient();
    static void Send(const std::string& uri, Done done);
};
