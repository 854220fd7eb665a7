#include "engine/backend/headless/HeadlessBackend.h"

#include <atomic>

#include "engine/time/FrameLoop.h"
#include "engine/time/MainThread.h"

namespace Engine {
namespace {
std::atomic<bool> g_quit{false};
}

int HeadlessBackend::Run(int frames, float delta) {
    MainThread::BindToCurrentThread();
    for (int i = 0; frames < 0 || i < frames; ++i) {
        if (g_quit.load()) break;
        FrameLoop::Step(delta);
    }
    return 0;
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
