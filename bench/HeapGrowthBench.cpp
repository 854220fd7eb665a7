// Whether a long session's heap stays flat: the real game, headless, autoplays its classic levels
// through the pointer path; the heap in use (mallinfo2) is read after the first 100 levels and
// again halfway and after all of them. per_level_bytes is the growth per level from the first
// reading to the last, second_half_per_level_bytes the same over the second half alone.
//   HeapGrowthBench --benchmark_filter=/5000   (the full run; the /600 case is the quick look)
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "app/App.h"
#include "app/Autoplay.h"
#include "app/CommandLine.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/time/FrameLoop.h"
#include "gameplay/controllers/GameController.h"
#include "gameplay/data/LevelSO.h"

namespace {

double HeapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd);
}

void BM_HeapAfterAutoplayedLevels(benchmark::State& state) {
    const int levels = static_cast<int>(state.range(0));
    constexpr int kFirst = 100;
    Engine::Debug::SetEnabled(false);
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("ostrel-heap-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(dir);
    for (auto _ : state) {
        const char* argv[] = {"ostrel", "--headless", "--autoplay", "1", "--data-dir", dir.c_str()};
        Ostrel::App::CommandLine options = Ostrel::App::CommandLine::Parse(6, argv);
        std::string error;
        if (!Engine::Application::ClaimDataFolder({options.dataDir, options.network}, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        Engine::HeadlessBackend::Install();
        Ostrel::App::Start(options, false);
        const float delta = Engine::FrameLoop::DefaultDelta();
        // Autoplay prints a line a level; the bench's own report is what counts here.
        std::fflush(stdout);
        const int saved = ::dup(1);
        const int devNull = ::open("/dev/null", O_WRONLY);
        if (devNull >= 0) ::dup2(devNull, 1);
        int lost = Ostrel::App::Autoplay::Run(kFirst, delta);
        // Level templates are built once each, when a level is first reached, and kept: the cache
        // is as large as the level list, not as the session. All are built before the first
        // reading, so the difference is what grows with the levels played.
        if (auto* c = Ostrel::Manager::GameController::Instance(); c && c->levelData)
            c->levelData->GetAllLevels();
        malloc_trim(0);
        const double early = HeapInUse();
        const int half = levels / 2;
        lost += Ostrel::App::Autoplay::Run(half - kFirst, delta);
        malloc_trim(0);
        const double middle = HeapInUse();
        lost += Ostrel::App::Autoplay::Run(levels - half, delta);
        malloc_trim(0);
        const double late = HeapInUse();
        std::fflush(stdout);
        if (saved >= 0) ::dup2(saved, 1), ::close(saved);
        if (devNull >= 0) ::close(devNull);
        Ostrel::App::Stop();
        state.counters["heap_after_100_kb"] = early / 1024;
        state.counters["heap_after_all_kb"] = late / 1024;
        state.counters["per_level_bytes"] = (late - early) / (levels - kFirst);
        // Bounded records fill up early in a run; a flat heap shows here as next to nothing.
        state.counters["second_half_per_level_bytes"] = (late - middle) / (levels - half);
        state.counters["lost_runs"] = lost;
        // A run that stopped early measured fewer levels than it says.
        if (lost)
            state.SkipWithError("autoplay stopped before the last level; the heap figures do not stand");
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HeapAfterAutoplayedLevels)->Arg(600)->Arg(5000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
