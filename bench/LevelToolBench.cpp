/*
 * Times the level tools and the game's parser over the assets folder set at build time:
 * validating, solving, baking and parsing. Where a benchmark needs the result of another stage,
 * that stage runs once before the loop, so the figure covers only the work named. One iteration
 * handles the whole set, so times grow with the number of levels.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Resources.h"
#include "gameplay/level/LevelFile.h"
#include "tools/levels/LevelSet.h"
#include "tools/levels/LevelSolver.h"
#include "tools/levels/SetBaker.h"

namespace {

// The whole shipped set: reading every source and list, validating each level and the set rules.
void BM_ValidateShippedSet(benchmark::State& state) {
    const std::filesystem::path assets = OSTREL_ASSETS_DIR;
    size_t levels = 0;
    for (auto _ : state) {
        auto report = Ostrel::Tools::LevelSet::Validate(assets / "levelsrc", assets);
        // The report ends with its iteration, so the count is copied out for the counter after the
        // loop.
        levels = report.levels.size();
        benchmark::DoNotOptimize(report);
    }
    state.counters["levels"] = static_cast<double>(levels);
}
BENCHMARK(BM_ValidateShippedSet)->Unit(benchmark::kMillisecond);

void BM_SolveShippedSet(benchmark::State& state) {
    const std::filesystem::path assets = OSTREL_ASSETS_DIR;
    // The solver works on the sources held in this report, which therefore has to outlive the
    // loop.
    const auto report = Ostrel::Tools::LevelSet::Validate(assets / "levelsrc", assets);
    for (auto _ : state)
        for (const auto& l : report.levels)
            benchmark::DoNotOptimize(Ostrel::Tools::LevelSolver::Solve(l.source));
}
BENCHMARK(BM_SolveShippedSet)->Unit(benchmark::kMillisecond);

// What CI's re-bake check does: every source through the level model into its file text.
void BM_BakeShippedSet(benchmark::State& state) {
    const std::filesystem::path assets = OSTREL_ASSETS_DIR;
    size_t files = 0;
    for (auto _ : state) {
        auto set = Ostrel::Tools::SetBaker::Bake(assets / "levelsrc", assets);
        files = set.files.size();
        benchmark::DoNotOptimize(set);
    }
    state.counters["files"] = static_cast<double>(files);
}
BENCHMARK(BM_BakeShippedSet)->Unit(benchmark::kMillisecond);

// The game's side: reading and checking every committed baked level file.
void BM_LoadBakedShippedSet(benchmark::State& state) {
    const std::filesystem::path assets = OSTREL_ASSETS_DIR;
    std::vector<std::string> texts;
    // The bake supplies only the paths; the texts come from the files on disk. A file that cannot
    // be read is skipped, so the levels counter tells how many were really parsed. rfind from
    // position 0 tests for the prefix alone.
    for (const auto& f : Ostrel::Tools::SetBaker::Bake(assets / "levelsrc", assets).files)
        if (f.path.rfind("levels/", 0) == 0)
            if (auto text = Engine::Resources::ReadText(assets / f.path)) texts.push_back(std::move(*text));
    for (auto _ : state)
        for (const auto& text : texts)
            benchmark::DoNotOptimize(Ostrel::Core::LevelFile::Parse(text, "bench"));
    state.counters["levels"] = static_cast<double>(texts.size());
}
BENCHMARK(BM_LoadBakedShippedSet)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
