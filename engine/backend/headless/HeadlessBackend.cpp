#include "engine/backend/headless/HeadlessBackend.h"

#include <atomic>

#include "engine/backend/Input.h"
#include "engine/backend/InputTape.h"
#include "engine/backend/headless/OffscreenRenderer.h"
#include "engine/base/Log.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/MainThread.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {
std::atomic<bool> g_quit{false};
}

int HeadlessBackend::Run(int frames, float delta) {
    MainThread::BindToCurrentThread();
    Input::Install();
    const bool replay = InputTape::Replaying();
    for (int i = 0; frames < 0 || i < frames; ++i) {
        if (g_quit.load()) break;
        float d = delta;
        if (replay && !InputTape::NextDelta(d)) break;
        FrameLoop::Step(d);
    }
    return 0;
}

int HeadlessBackend::RunScreenshot(const std::string& file, float atSeconds, int width, int height,
                                   float delta) {
    MainThread::BindToCurrentThread();
    Input::Install();
    OffscreenRenderer offscreen(width, height);
    if (!offscreen.ok()) return 1;
    bool done = false, saved = false;
    FrameLoop::SetHook(FrameStage::Render, [&] {
        if (done || Time::UnscaledTimeAsDouble() + 1e-6 < atSeconds) return;
        offscreen.RenderWorld();
        saved = offscreen.SavePng(file);
        done = true;
    });
    const bool replay = InputTape::Replaying();
    while (!done && !g_quit.load()) {
        float d = delta;
        if (replay && !InputTape::NextDelta(d)) break;
        FrameLoop::Step(d);
    }
    FrameLoop::SetHook(FrameStage::Render, nullptr);
    if (saved)
        Debug::Log(Format("Screenshot written to {0} at {1} s", file, Time::UnscaledTime()));
    else if (!done)
        Debug::LogError(Format("Screenshot not taken: the game quit before {0} s", atSeconds));
    return saved ? 0 : 1;
}

void HeadlessBackend::RequestQuit() {
    g_quit = true;
}
bool HeadlessBackend::QuitRequested() {
    return g_quit.load();
}
void HeadlessBackend::ClearQuit() {
    g_quit = false;
}

}  // namespace Engine
