/*
 * Times one frame of the loop over 2,000 objects whose Update does nothing, so what remains is the
 * loop's own cost per behaviour.
 */
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/FrameLoop.h"

namespace {

class Empty : public Engine::Behaviour {
public:
    void Update() override {}
};

void BM_FrameWithEmptyBehaviours(benchmark::State& state) {
    Engine::World::Reset();
    for (int i = 0; i < state.range(0); ++i) Engine::GameObject::Create("b")->AddComponent<Empty>();
    // One untimed frame first, so first-frame work stays out.
    Engine::FrameLoop::Step(1.0f / 90.0f);
    for (auto _ : state) Engine::FrameLoop::Step(1.0f / 90.0f);
    Engine::World::Reset();
}
BENCHMARK(BM_FrameWithEmptyBehaviours)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
