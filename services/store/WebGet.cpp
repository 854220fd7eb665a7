#include "services/store/WebGet.h"

#include "engine/core/World.h"

namespace {

WebGet::Client& Installed() {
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

void WebGet::Send(const std::string& uri, Done done) {
    if (!done) return;
    if (const Client& client = Installed()) {
        client(uri, std::move(done));
        return;
    }
    done(Response{Response::Result::ConnectionError, "", kNoClient});
}
