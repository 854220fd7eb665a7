/*
 * Runs the engine's frames on the calling thread: Step sets the time, then calls the world, the
 * scheduler and the stage hooks one after another, and Run and RunSeconds repeat it. Hooks sit in
 * a table indexed by stage, and a stage with an empty hook is skipped.
 */
#include "engine/time/FrameLoop.h"

#include <array>

#include "engine/base/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/time/MainThread.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {
std::array<FrameLoop::StageHook, static_cast<size_t>(FrameStage::Count)> g_hooks;
bool g_inFrame = false;

void RunStage(FrameStage stage) {
    auto& hook = g_hooks[static_cast<size_t>(stage)];
    if (!hook) return;
    try {
        hook();
    } catch (const std::exception& e) {
        // A failing hook ends just its own stage; the later steps of the frame still run.
        Debug::LogError(Format("Exception in frame stage {0}: {1}", static_cast<int>(stage), e.what()));
    }
}
}  // namespace

void FrameLoop::SetHook(FrameStage stage, StageHook hook) {
    g_hooks[static_cast<size_t>(stage)] = std::move(hook);
}

bool FrameLoop::InFrame() {
    return g_inFrame;
}

void FrameLoop::Step(float rawDelta) {
    World& world = World::Get();
    Scheduler& scheduler = Scheduler::Get();
    g_inFrame = true;

    Time::BeginFrame(rawDelta);
    MainThread::RunPosted();
    // Zero or more fixed steps can run in one frame, ahead of its input, Start and Update.
    while (Time::NextFixedStep()) {
        world.RunFixedUpdates();
        scheduler.RunFixedStepWaits();
    }
    Time::EndFixedSteps();
    RunStage(FrameStage::Input);
    world.RunStarts();
    world.RunUpdates();
    scheduler.RunRoutines();
    scheduler.RunInvokes();
    scheduler.RunTasks();
    RunStage(FrameStage::Tweens);
    world.RunLateUpdates();
    SceneManager::ProgressOperations(&Time::MarkLevelLoaded);
    world.ProcessDestroys();
    RunStage(FrameStage::Prefs);
    RunStage(FrameStage::Render);

    g_inFrame = false;
}

void FrameLoop::Run(int frames, float delta) {
    for (int i = 0; i < frames; ++i) Step(delta);
}

void FrameLoop::RunSeconds(float seconds, float delta) {
    // The small margin keeps rounding in the summed deltas from adding one more frame at the end.
    double end = Time::UnscaledTimeAsDouble() + seconds - 1e-7;
    while (Time::UnscaledTimeAsDouble() < end) Step(delta);
}

}  // namespace Engine
