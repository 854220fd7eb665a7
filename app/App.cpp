#include "app/App.h"

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "app/AdPause.h"
#include "app/Autoplay.h"
#include "app/Loading.h"
#include "app/SceneTable.h"
#include "engine/audio/Audio.h"
#include "engine/backend/InputTape.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlWindowBackend.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameLoop.h"
#include "framework/utils/RandomSource.h"
#include "sdk/Registry.h"
#include "sdk/core/AdOverlayView.h"
#include "sdk/core/ServiceClock.h"
#include "services/store/WebGet.h"
#include "template/devtools/DevTools.h"
#include "template/records/stored/ProfileMgr.h"

namespace Ostrel::App {
namespace {

constexpr std::uint32_t kHeadlessSeed = 20260101;

void LoadFirstScene() {
    SceneTable::Register();
    Engine::SceneManager::LoadScene(0);
}

}  // namespace

bool Start(const CommandLine& options, bool window) {
    const bool autoplay = options.autoplay > 0;
    Engine::Application::Configure({options.dataDir, options.network});
    Sdk::Settings services;
    services.dataDir = Engine::Application::PersistentDataPath();
    services.remoteConfigFile = options.remoteConfig;
    services.ads = Sdk::ParseAdsMode(options.ads).value_or(Sdk::AdsMode::Fill);
    // In the window the player closes an ad, and so does autoplay; otherwise nobody would.
    services.autoCloseAds = !window && !autoplay;
    // The stand-ins keep the game's time: the wall clock in the window, the frame clock headless,
    // where frames run far faster than real time. A recorded or replayed play keeps frame time in
    // the window too, so that its replay meets the same answers on the same frames.
    const bool taped = !options.record.empty() || !options.replay.empty();
    if (window && !taped) {
        Sdk::ServiceClock::UseWall();
    } else {
        Sdk::ServiceClock::UseFrameTime();
        Engine::Clock::FollowFrameTime();
        // Headless runs repeat: the same flags and data folder play the same game. A recording
        // keeps its seed for its replay.
        std::uint32_t seed = kHeadlessSeed;
        if (Engine::InputTape::Replaying())
            seed = Engine::InputTape::ReplayHeader().seed;
        else if (!options.record.empty() && window)
            seed = std::random_device{}();
        Vantix::RandomSource::SetSeed(seed);
        if (!options.record.empty()) {
            Engine::InputTape::Header header{seed, options.windowWidth, options.windowHeight};
            if (!window) header = {seed, Engine::Screen::Width(), Engine::Screen::Height()};
            Engine::InputTape::StartRecording(options.record, header);
        }
    }
    services.countryLookupAddress = ProfileMgr::LookupAddress();
    Sdk::Registry::Configure(services);
    // Every request of the run goes to the web stand-in, never the network.
    WebGet::Install(WebGet::LocalClient());
    Engine::GameObject* overlay = Engine::GameObject::Create("Ad overlay");
    overlay->AddComponent<Sdk::AdOverlayView>();
    overlay->AddComponent<AdPause>();
    Engine::Object::DontDestroyOnLoad(overlay);
    // The audio device is probed beside the first frames: a missing one costs no start-up time.
    if (window) Engine::Audio::InitializeInBackground();
    if (options.challenge) Loading::SetGameScene(Loading::kChallengeScene);
    if (options.scene >= 0) Loading::SetStartScene(options.scene);
    DevTools::SetEnabled(options.devTools);
    if (!options.popup.empty()) Loading::SetStartPopup(options.popup);
    LoadFirstScene();
    return true;
}

void Stop() {
    // Quitting waits for the store's last write, so the data folder holds the whole run.
    Engine::PlayerPrefs::Flush();
    Engine::InputTape::StopRecording();
    DevTools::SetEnabled(false);
    Sdk::Registry::Shutdown();
    Engine::Audio::Shutdown();
}

int Run(const CommandLine& given) {
    CommandLine options = given;
    const bool autoplay = options.autoplay > 0;
    const bool window = options.screenshot.empty() && !options.headless && !autoplay;
    if (!options.replay.empty()) {
        if (!Engine::InputTape::LoadReplay(options.replay)) return 1;
        const auto& header = Engine::InputTape::ReplayHeader();
        if (header.width > 0 && header.height > 0) {
            options.windowWidth = header.width;
            options.windowHeight = header.height;
        }
    }
    std::string error;
    // Before the window: a second game on the folder leaves as soon as it knows.
    if (!Engine::Application::ClaimDataFolder({options.dataDir, options.network}, error)) {
        std::fprintf(stderr, "ostrel: %s\n", error.c_str());
        return 1;
    }
    if (!window) Engine::HeadlessBackend::Install();
    if (window && !Engine::SdlWindowBackend::Open(options.windowWidth, options.windowHeight, error)) {
        std::fprintf(stderr, "ostrel: no display available (%s); run with --headless\n", error.c_str());
        return 1;
    }
    Start(options, window);
    const float delta = Engine::FrameLoop::DefaultDelta();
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
    Stop();
    return code;
}

}  // namespace Ostrel::App
