#include "app/App.h"

#include <cstdio>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/device/Application.h"
#include "engine/device/Log.h"
#include "engine/time/FrameLoop.h"

namespace Ostrel::App {

int Run(const CommandLine& options) {
    Engine::Application::Configure({options.dataDir, options.network});
    if (!options.headless) {
        std::fprintf(stderr, "ostrel: the window is not available in this build yet; run with --headless\n");
        return 1;
    }
    return Engine::HeadlessBackend::Run(options.frames, Engine::FrameLoop::DefaultDelta());
}

}  // namespace Ostrel::App
