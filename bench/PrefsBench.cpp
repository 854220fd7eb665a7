#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/MainThread.h"
#include "tests/support/TempDir.h"

namespace {

// The main thread's share of a frame that changes 100 keys of a store holding 2,000: the sets and
// the end-of-frame hand-off. The writer thread meanwhile writes to a real folder.
void BM_FrameChanging100Keys(benchmark::State& state) {
    Engine::MainThread::BindToCurrentThread();
    Testing::TempDir dir;
    Engine::PlayerPrefs::Initialize(dir.Path());
    for (int i = 0; i < 2000; ++i) Engine::PlayerPrefs::SetInt("level_" + std::to_string(i), i);
    Engine::PlayerPrefs::Save();
    std::vector<std::string> keys;
    for (int i = 0; i < 100; ++i) keys.push_back("level_" + std::to_string(i * 20));
    int value = 0;
    for (auto _ : state) {
        ++value;
        for (const auto& key : keys) Engine::PlayerPrefs::SetInt(key, value);
        Engine::PlayerPrefs::EndFrame();
    }
    state.counters["written"] = static_cast<double>(Engine::PlayerPrefs::SavedGeneration());
    Engine::PlayerPrefs::Save();
    Engine::PlayerPrefs::Initialize("");
}
BENCHMARK(BM_FrameChanging100Keys)->Unit(benchmark::kMicrosecond);

// The same through a whole (empty) frame of the frame loop.
void BM_FrameLoopStepChanging100Keys(benchmark::State& state) {
    Engine::MainThread::BindToCurrentThread();
    Testing::TempDir dir;
    Engine::PlayerPrefs::Initialize(dir.Path());
    std::vector<std::string> keys;
    for (int i = 0; i < 100; ++i) keys.push_back("key_" + std::to_string(i));
    int value = 0;
    for (auto _ : state) {
        ++value;
        for (const auto& key : keys) Engine::PlayerPrefs::SetInt(key, value);
        Engine::FrameLoop::Step(Engine::FrameLoop::DefaultDelta());
    }
    Engine::PlayerPrefs::Save();
    Engine::PlayerPrefs::Initialize("");
}
BENCHMARK(BM_FrameLoopStepChanging100Keys)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
