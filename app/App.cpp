#include "app/App.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "app/Autoplay.h"
#include "app/Loading.h"
#include "app/SceneTable.h"
#include "engine/audio/Audio.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlWindowBackend.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Application.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameLoop.h"
#include "framework/utils/RandomSource.h"
#include "sdk/Registry.h"
#include "sdk/core/AdOverlayView.h"
#include "sdk/core/ServiceClock.h"

namespace Ostrel::App {
namespace {

constexpr std::uint32_t kHeadlessSeed = 20260101;

void LoadFirstScene() {
    SceneTable::Register();
    Engine::SceneManager::LoadScene(0);
}

}  // namespace

int Run(const CommandLine& options) {
    const bool autoplay = options.autoplay > 0;
    const bool window = options.screenshot.empty() && !options.headless && !autoplay;
    std::string error;
    if (window && !Engine::SdlWindowBackend::Open(options.windowWidth, options.windowHeight, error)) {
        std::fprintf(stderr, "ostrel: no display available (%s); run with --headless\n", error.c_str());
        return 1;
    }
    Engine::Application::Configure({options.dataDir, options.network});
    Sdk::Settings services;
    services.dataDir = Engine::Application::PersistentDataPath();
    services.remoteConfigFile = options.remoteConfig;
    services.ads = Sdk::ParseAdsMode(options.ads).value_or(Sdk::AdsMode::Fill);
    // In the window the player closes an ad, and so does autoplay; otherwise nobody would.
    services.autoCloseAds = !window && !autoplay;
    // The stand-ins keep the game's time: the wall clock in the window, the frame clock headless,
    // where frames run far faster than real time.
    if (window) {
        Sdk::ServiceClock::UseWall();
    } else {
        Sdk::ServiceClock::UseFrameTime();
        Engine::Clock::FollowFrameTime();
        // Headless runs repeat: the same flags and data folder play the same game.
        Vantix::RandomSource::SetSeed(kHeadlessSeed);
    }
    Sdk::Registry::Configure(services);
    Engine::GameObject* overlay = Engine::GameObject::Create("Ad overlay");
    overlay->AddComponent<Sdk::AdOverlayView>();
    Engine::Object::DontDestroyOnLoad(overlay);
    if (window) Engine::Audio::Initialize(true);
    const float delta = Engine::FrameLoop::DefaultDelta();
    if (options.challenge) Loading::SetGameScene(Loading::kChallengeScene);
    LoadFirstScene();
    int code;
    if (window)
        code = Engine::SdlWindowBackend::Run();
    else if (autoplay)
        code = Autoplay::Run(options.autoplay, delta);
    else if (!options.screenshot.empty())
        code = Engine::HeadlessBackend::RunScreenshot(options.screenshot, options.screenshotAt,
                                                      options.windowWidth, options.windowHeight, delta);
    else
        code = Engine::HeadlessBackend::Run(options.frames, delta);
    Sdk::Registry::Shutdown();
    Engine::Audio::Shutdown();
    return code;
}

}  // namespace Ostrel::App
