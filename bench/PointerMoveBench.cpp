// One pointer move on the real classic screen at its largest level, from the window's event (the
// input queue) to the stroke following the finger: its time, and how many heap allocations it
// makes. Every allocation of this program is counted (operator new is replaced below); only those
// inside the timed part are reported, per move.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/ClassicAtLargestLevel.h"

#include "app/SceneTable.h"
#include "app/SolutionStroke.h"
#include "engine/backend/Input.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/MainThread.h"
#include "gameplay/controllers/GameController.h"
#include "gameplay/data/LevelSO.h"
#include "gameplay/level/Level.h"
#include "sdk/Registry.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// The replacements pair malloc with free; GCC sees only the operator names and would object.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using Ostrel::Manager::GameController;
using Ostrel::OEnum::GamePhase;

constexpr float kDelta = 1.0f / 90.0f;

// Each timed move is one queued pointer move along the level's solution and the input stage that
// delivers it; the frame after it runs off the clock, as the window runs frames between events.
void BM_ClassicPointerMove(benchmark::State& state) {
    std::vector<Engine::Vector2> path = Bench::OpenClassicAtLargestLevel(kDelta);
    GameController* c = GameController::Instance();

    size_t next = path.size();
    long allocations = 0, moves = 0;
    for (auto _ : state) {
        if (next >= path.size() || c->gamePhase != GamePhase::Playing) {
            Engine::Input::QueuePointer(0, path.back(), Engine::PointerPhase::Up);
            Engine::FrameLoop::Step(kDelta);
            c->ResetLevel();
            Engine::FrameLoop::Step(kDelta);
            Engine::Input::QueuePointer(0, path.front(), Engine::PointerPhase::Down);
            Engine::FrameLoop::Step(kDelta);
            next = 1;
        }
        const long before = g_allocations.load(std::memory_order_relaxed);
        const auto start = std::chrono::steady_clock::now();
        Engine::Input::QueuePointer(0, path[next++], Engine::PointerPhase::Move);
        Engine::Input::DeliverQueued();
        const auto end = std::chrono::steady_clock::now();
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        ++moves;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        Engine::FrameLoop::Step(kDelta);
    }
    state.counters["allocations_per_move"] = moves ? static_cast<double>(allocations) / moves : 0.0;
    state.counters["edges"] = static_cast<double>(c->currentLevel->listEdges.size());
    Engine::World::Reset();
    Sdk::Registry::Shutdown();
}
BENCHMARK(BM_ClassicPointerMove)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
