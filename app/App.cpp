#include "app/App.h"

#include <cstdio>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/device/Application.h"
#include "engine/device/Log.h"
#include "engine/time/FrameLoop.h"
#include "sdk/Registry.h"

namespace Ostrel::App {

int Run(const CommandLine& options) {
    Engine::Application::Configure({options.dataDir, options.network});
    Sdk::Settings services;
    services.dataDir = Engine::Application::PersistentDataPath();
    services.remoteConfigFile = options.remoteConfig;
    services.ads = Sdk::ParseAdsMode(options.ads).value_or(Sdk::AdsMode::Fill);
    Sdk::Registry::Configure(services);
    if (!options.headless) {
        std::fprintf(stderr, "ostrel: the window is not available in this build yet; run with --headless\n");
        return 1;
    }
    int code = Engine::HeadlessBackend::Run(options.frames, Engine::FrameLoop::DefaultDelta());
    Sdk::Registry::Shutdown();
    return code;
}

}  // namespace Ostrel::App
