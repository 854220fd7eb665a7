#include "app/App.h"

#include <cstdio>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/device/Log.h"
#include "engine/time/FrameLoop.h"
#include "sdk/Registry.h"
#include "sdk/core/AdOverlayView.h"

namespace Ostrel::App {

int Run(const CommandLine& options) {
    Engine::Application::Configure({options.dataDir, options.network});
    Sdk::Settings services;
    services.dataDir = Engine::Application::PersistentDataPath();
    services.remoteConfigFile = options.remoteConfig;
    services.ads = Sdk::ParseAdsMode(options.ads).value_or(Sdk::AdsMode::Fill);
    // In the window the player closes an ad; headless, nobody would.
    services.autoCloseAds = options.headless;
    Sdk::Registry::Configure(services);
    Engine::GameObject* overlay = Engine::GameObject::Create("Ad overlay");
    overlay->AddComponent<Sdk::AdOverlayView>();
    Engine::Object::DontDestroyOnLoad(overlay);
    if (!options.headless) {
        std::fprintf(stderr, "ostrel: the window is not available in this build yet; run with --headless\n");
        return 1;
    }
    int code = Engine::HeadlessBackend::Run(options.frames, Engine::FrameLoop::DefaultDelta());
    Sdk::Registry::Shutdown();
    return code;
}

}  // namespace Ostrel::App
