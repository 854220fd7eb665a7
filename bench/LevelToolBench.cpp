#include <benchmark/benchmark.h>

#include "tools/levels/LevelSet.h"
#include "tools/levels/LevelSolver.h"

namespace {

// The whole shipped set: reading every source and list, validating each level and the set rules.
void BM_ValidateShippedSet(benchmark::State& state) {
    const std::filesystem::path assets = OSTREL_ASSETS_DIR;
    size_t levels = 0;
    for (auto _ : state) {
        auto report = Ostrel::Tools::LevelSet::Validate(assets / "levelsrc", assets);
        levels = report.levels.size();
        benchmark::DoNotOptimize(report);
    }
    state.counters["levels"] = static_cast<double>(levels);
}
BENCHMARK(BM_ValidateShippedSet)->Unit(benchmark::kMillisecond);

void BM_SolveShippedSet(benchmark::State& state) {
    const std::filesystem::path assets = OSTREL_ASSETS_DIR;
    const auto report = Ostrel::Tools::LevelSet::Validate(assets / "levelsrc", assets);
    for (auto _ : state)
        for (const auto& l : report.levels)
            benchmark::DoNotOptimize(Ostrel::Tools::LevelSolver::Solve(l.source));
}
BENCHMARK(BM_SolveShippedSet)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
