/*
 * Routes each GET through one shared client slot, which Install fills and a world reset empties.
 * Send passes the request to that client, or answers with an error on the spot when the slot is
 * empty. LocalClient adapts the registry's web client by translating its responses into this
 * class's own type.
 */
#include "services/store/WebGet.h"

#include "engine/core/World.h"
#include "sdk/Registry.h"
#include "sdk/web/WebClient.h"

namespace {

WebGet::Client& Installed() {
    // Never deleted, so the pointer held by the reset hook stays valid. The hook is added once, on
    // first use.
    static auto* client = [] {
        auto* c = new WebGet::Client();
        Engine::World::AddResetHook([c] { *c = nullptr; });
        return c;
    }();
    return *client;
}

}  // namespace

void WebGet::Install(Client client) {
    Installed() = std::move(client);
}

WebGet::Client WebGet::LocalClient() {
    return [](const std::string& uri, Done done) {
        Sdk::Registry::WebClient().Get(uri, [done = std::move(done)](Sdk::Web::Response r) {
            // Starts as ConnectionError, so a result the switch does not name is reported as one.
            Response::Result result = Response::Result::ConnectionError;
            switch (r.result) {
                case Sdk::Web::Result::Success:
                    result = Response::Result::Success;
                    break;
                case Sdk::Web::Result::ProtocolError:
                    result = Response::Result::ProtocolError;
                    break;
                case Sdk::Web::Result::DataProcessingError:
                    result = Response::Result::DataProcessingError;
                    break;
                case Sdk::Web::Result::ConnectionError:
                    break;
            }
            done(Response{result, std::move(r.body), std::move(r.error)});
        });
    };
}

void WebGet::Send(const std::string& uri, Done done) {
    if (!done) return;
    if (const Client& client = Installed()) {
        client(uri, std::move(done));
        return;
    }
    done(Response{Response::Result::ConnectionError, "", kNoClient});
}
