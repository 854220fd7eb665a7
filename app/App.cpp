#include "app/App.h"

#include <cstdio>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlWindowBackend.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Log.h"
#include "engine/render/RenderTestScene.h"
#include "engine/time/FrameLoop.h"

namespace Ostrel::App {
namespace {

// Until the game registers scenes of its own, the renderer's test scene is what a run shows.
void LoadFirstScene() {
    if (Engine::SceneManager::SceneCountInBuildSettings() == 0)
        Engine::SceneManager::RegisterScene(0, Engine::RenderTestScene::kName,
                                            &Engine::RenderTestScene::Build);
    Engine::SceneManager::LoadScene(0);
}

}  // namespace

int Run(const CommandLine& options) {
    const float delta = Engine::FrameLoop::DefaultDelta();
    LoadFirstScene();
    if (!options.screenshot.empty())
        return Engine::HeadlessBackend::RunScreenshot(options.screenshot, options.screenshotAt,
                                                      options.windowWidth, options.windowHeight, delta);
    if (options.headless) return Engine::HeadlessBackend::Run(options.frames, delta);
    std::string error;
    if (!Engine::SdlWindowBackend::Open(options.windowWidth, options.windowHeight, error)) {
        std::fprintf(stderr, "ostrel: no display available (%s); run with --headless\n", error.c_str());
        return 1;
    }
    return Engine::SdlWindowBackend::Run();
}

}  // namespace Ostrel::App
