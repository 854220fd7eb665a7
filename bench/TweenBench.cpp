/*
 * Times the tween update by itself with 2,000 looping tweens, and counts heap allocations per
 * frame through a replaced operator new. Each benchmark calls Prepare for an empty world, creates
 * its tweens and hands over to RunFrames, which steps time by a fixed 1/90 s and updates the
 * runner. The tweens loop on their own or through their sequence, so the load does not run out
 * however many iterations are made.
 */
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/MainThread.h"
#include "engine/time/Time.h"
#include "engine/tween/Motion.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// The standard library's new[] forwards to this one, so array allocations are counted too.
void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// The counting operator new hands out malloc memory, which the compiler cannot see when it
// matches the deletes below against it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpragmas"
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {
using namespace Engine;

constexpr int kTweens = 2000;

void Prepare() {
    World::Reset();
    MainThread::BindToCurrentThread();
}

// The tween stage of one frame, timed alone; allocations inside it are counted per frame.
void RunFrames(benchmark::State& state) {
    // Three untimed frames let the tweens start, so start-up allocations fall before the count is
    // first read.
    for (int i = 0; i < 3; ++i) {
        Time::BeginFrame(1.0f / 90.0f);
        TweenRunner::Update();
    }
    long before = g_allocations.load();
    for (auto _ : state) {
        // Update takes no argument, so the frame's step is handed to Time first.
        Time::BeginFrame(1.0f / 90.0f);
        TweenRunner::Update();
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations()));
    // Has to be read before the reset below empties the world.
    state.counters["tweens"] = TweenRunner::AliveCount();
    World::Reset();
}

void BM_TweenStage_2000Moves(benchmark::State& state) {
    Prepare();
    for (int i = 0; i < kTweens; ++i) {
        Transform* t = GameObject::Create("mover")->transform();
        // Seven durations, from 0.5 to 1.1 s, spread the loop turns over different frames instead
        // of having all 2,000 turn at once.
        Motion::LocalMove(t, {1.0f + i * 0.001f, 2, 0}, 0.5f + (i % 7) * 0.1f).Loops(-1, LoopMode::Yoyo);
    }
    RunFrames(state);
}

// Moves, scales, eased values with callbacks, punches and two-step sequences, 2,000 running tweens in all.
void BM_TweenStage_2000Mixed(benchmark::State& state) {
    Prepare();
    // The callbacks hold this by reference, so it has to stay in scope while RunFrames runs.
    float sink = 0;
    int made = 0;
    // Five objects add 1 + 1 + 1 + 1 + 2 = 6 tweens. After 333 rounds that is 1,998, and one more
    // move and one more scale end the loop at exactly 2,000.
    for (int i = 0; made < kTweens; ++i) {
        GameObject* go = GameObject::Create("mixed");
        Transform* t = go->transform();
        switch (i % 5) {
            case 0:
                Motion::Move(t, {1, 1, 0}, 0.7f).Ease(Ease::OutBack).Loops(-1, LoopMode::Yoyo);
                ++made;
                break;
            case 1:
                Motion::Scale(t, 1.2f, 0.4f).Ease(Ease::InOutSine).Loops(-1, LoopMode::Restart);
                ++made;
                break;
            case 2:
                Motion::Value(go, 0.0f, 10.0f, 1.0f, [&sink](float v) {
                    sink += v;
                }).Loops(-1, LoopMode::Incremental);
                ++made;
                break;
            case 3:
                Motion::PunchRotation(t, {0, 0, 15}, 0.5f).Loops(-1);
                ++made;
                break;
            case 4:
                Motion::NewSequence(go)
                    .Loops(-1, LoopMode::Yoyo)
                    .Append(Motion::LocalMoveX(t, 2, 0.5f))
                    .Join(Motion::Rotate(t, {0, 0, 90}, 0.5f));
                // Counts the two tweens inside the sequence, not the sequence itself.
                made += 2;
                break;
        }
    }
    RunFrames(state);
    benchmark::DoNotOptimize(sink);
}

BENCHMARK(BM_TweenStage_2000Moves)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_TweenStage_2000Mixed)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
}  // namespace

BENCHMARK_MAIN();
