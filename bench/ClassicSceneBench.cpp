#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/ClassicAtLargestLevel.h"

#include "app/SceneTable.h"
#include "app/SolutionStroke.h"
#include "engine/backend/Input.h"
#include "engine/backend/raster/OffscreenRenderer.h"
#include "engine/backend/raster/SdlDrawListRenderer.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/DrawDamage.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderPipeline.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/MainThread.h"
#include "gameplay/controllers/GameController.h"
#include "gameplay/data/LevelSO.h"
#include "gameplay/level/Level.h"
#include "sdk/Registry.h"

namespace {

using Ostrel::Manager::GameController;
using Ostrel::OEnum::GamePhase;

constexpr float kDelta = 1.0f / 90.0f;

// One headless frame of the classic scene, each with one pointer move of a stroke along the
// solution of the largest level. When the stroke ends the level is reset and touched again,
// off the clock.
// With a size, each frame is also drawn by the software raster at that size.
// With `partial`, only what changed is drawn again, as the software window draws (DrawDamage).
void ClassicFrameWhileDrawing(benchmark::State& state, int width, int height, bool partial = false) {
    std::vector<Engine::Vector2> path = Bench::OpenClassicAtLargestLevel(kDelta);
    GameController* c = GameController::Instance();
    std::unique_ptr<Engine::OffscreenRenderer> off;
    if (width > 0) {
        off = std::make_unique<Engine::OffscreenRenderer>(width, height);
        off->RenderWorld();
    }

    Engine::DrawList list;
    Engine::DrawDamage damage;
    std::vector<Engine::Rect> areas;
    size_t next = path.size();
    for (auto _ : state) {
        if (next >= path.size() || c->gamePhase != GamePhase::Playing) {
            state.PauseTiming();
            Engine::Input::QueuePointer(0, path.back(), Engine::PointerPhase::Up);
            Engine::FrameLoop::Step(kDelta);
            c->ResetLevel();
            Engine::FrameLoop::Step(kDelta);
            Engine::Input::QueuePointer(0, path.front(), Engine::PointerPhase::Down);
            Engine::FrameLoop::Step(kDelta);
            next = 1;
            state.ResumeTiming();
        }
        Engine::Input::QueuePointer(0, path[next++], Engine::PointerPhase::Move);
        Engine::FrameLoop::Step(kDelta);
        if (off && partial) {
            Engine::RenderPipeline::Build(list, width, height);
            if (!damage.Compare(list, areas))
                off->Draw(list);
            else if (!areas.empty())
                off->Draw(list, areas);
        } else if (off) {
            off->RenderWorld();
        }
    }
    state.counters["edges"] = static_cast<double>(c->currentLevel->listEdges.size());
    off.reset();
    Engine::World::Reset();
    Sdk::Registry::Shutdown();
}
void BM_ClassicFrameWhileDrawing(benchmark::State& state) {
    ClassicFrameWhileDrawing(state, 0, 0);
}
BENCHMARK(BM_ClassicFrameWhileDrawing)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same frames drawn whole in software: what the window pays when all of it must be drawn
// again (its first frame, a resize), and an upper bound on the frames below.
void BM_ClassicSoftwareFrameWhileDrawing(benchmark::State& state) {
    ClassicFrameWhileDrawing(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}
BENCHMARK(BM_ClassicSoftwareFrameWhileDrawing)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The same frames as the software window draws them without a GPU: the stroke's new piece and
// the pen drawn again, the rest of the picture kept.
void BM_ClassicWindowFrameWhileDrawing(benchmark::State& state) {
    ClassicFrameWhileDrawing(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), true);
}
BENCHMARK(BM_ClassicWindowFrameWhileDrawing)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// One frame of the classic screen left alone, as the software window spends it: the update, the
// draw list built again with its copies on whole pixels, compared with the last one, and only
// what changed drawn (the particles drifting over the background). Idle CPU in the window is this times the
// frame rate.
void BM_ClassicIdleFrame(benchmark::State& state) {
    Bench::OpenClassicAtLargestLevel(kDelta);
    Engine::OffscreenRenderer off(540, 960);
    off.RenderWorld();
    Engine::DrawList list;
    Engine::DrawDamage damage;
    std::vector<Engine::Rect> areas;
    size_t drawn = 0, frames = 0;
    for (auto _ : state) {
        Engine::FrameLoop::Step(kDelta);
        Engine::RenderPipeline::Build(list, 540, 960);
        Engine::SdlDrawListRenderer::SnapCopies(list);
        const bool partial = damage.Compare(list, areas);
        if (!partial)
            off.Draw(list);
        else if (!areas.empty())
            off.Draw(list, areas);
        drawn += !partial || !areas.empty();
        ++frames;
    }
    state.counters["drawn_share"] = frames ? static_cast<double>(drawn) / static_cast<double>(frames) : 0;
    Engine::World::Reset();
    Sdk::Registry::Shutdown();
}
BENCHMARK(BM_ClassicIdleFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The classic scene loading as the window shows it: every frame stepped at the window's rate and
// drawn by the software raster at 540x960, pictures decoded when first drawn. The counter is the
// longest single frame of the first two seconds, which must stay short enough not to be seen.
void BM_ClassicSceneLoadLongestFrame(benchmark::State& state) {
    Engine::Debug::SetEnabled(false);
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Engine::World::Reset();
        Engine::MainThread::BindToCurrentThread();
        Engine::PlayerPrefs::DeleteAll();
        Sdk::Settings services;
        services.ads = Sdk::AdsMode::NoFill;
        Sdk::Registry::Configure(services);
        Ostrel::App::SceneTable::Register();
        Engine::OffscreenRenderer off(540, 960);
        state.ResumeTiming();
        // The load itself counts to the first frame: the game asks for it inside a frame.
        auto start = std::chrono::steady_clock::now();
        Engine::SceneManager::LoadScene(3);
        for (int frame = 0; frame < 180; ++frame) {
            if (frame > 0) start = std::chrono::steady_clock::now();
            Engine::FrameLoop::Step(kDelta);
            off.RenderWorld();
            longest = std::max(
                longest,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        state.PauseTiming();
        Engine::World::Reset();
        Sdk::Registry::Shutdown();
        state.ResumeTiming();
    }
    state.counters["longest_frame_ms"] = longest;
}
BENCHMARK(BM_ClassicSceneLoadLongestFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
