/*
 * Measures two paths of the level code: a stroke following a finger along one edge, and a level's
 * text being parsed and built into objects. The global operator new is replaced by a counting one;
 * the stroke benchmark compares the count before and after its loop and reports an error if it
 * moved. The stroke's edge is put together by hand, while the level is generated, baked and
 * written to text once before timing. Both reset the world first, since they share it.
 */
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "gameplay/level/Edge.h"
#include "gameplay/level/LevelBaker.h"
#include "gameplay/level/LevelFile.h"
#include "gameplay/level/LevelTemplate.h"
#include "gameplay/level/Point.h"

namespace {

// Runs on for the whole process and is not reset, so a reader takes the difference of two loads.
std::atomic<long> g_allocations{0};

}  // namespace

// Counts every allocation of the program, so the benchmark can show that tracing makes none.
// GCC flags free() after the replaced new as mismatched once both are inlined; they match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here; one byte gives a zero-size
    // new the non-null pointer it owes.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

using Engine::Vector3;
using Ostrel::Core::Edge;
using Ostrel::Core::LevelBaker;
using Ostrel::Core::LevelRecord;
using Ostrel::Core::Point;

// A winding edge of exactly 200 samples across the play frame, with its line renderer.
void BM_DrawFollowFinger(benchmark::State& state) {
    Engine::World::Reset();
    std::vector<Vector3> samples;
    for (int i = 0; i < 200; ++i) {
        // Dividing by 199 puts the last of the 200 samples at t = 1, so x runs from -2.4 to 2.4.
        float t = static_cast<float>(i) / 199.0f;
        samples.push_back({-2.4f + 4.8f * t, 2.5f * std::sin(t * 9.0f), 0});
    }
    auto* go = Engine::GameObject::Create("Edge");
    auto* line = go->AddComponent<Engine::LineRenderer>();
    auto* edge = go->AddComponent<Edge>();
    edge->lineRenderer = line;
    edge->pointsInLine = samples;
    edge->pointCount = 200;
    edge->totalLength = LevelBaker::MeasureSamples(samples, edge->partsLength);
    auto* left = Engine::GameObject::Create("Left")->AddComponent<Point>();
    edge->leftPoint = left;
    edge->rightPoint = Engine::GameObject::Create("Right")->AddComponent<Point>();
    // Room for the 200 samples and one more point, taken before the allocation count starts.
    line->Reserve(201);

    // Fingers slightly off the curve, sweeping forwards and back without reaching the finish.
    std::vector<Vector3> fingers;
    for (int i = 0; i < 256; ++i) {
        // The sine moves t between 0.05 and 0.65, so x stays between -2.16 and 0.72, well short of
        // the end at 2.4. The 256 steps cover 12.8 radians, just over two turns, so wrapping from
        // the last finger to the first is a small jump, from t of about 0.40 to 0.35.
        float t = 0.05f + 0.6f * (0.5f + 0.5f * std::sin(static_cast<float>(i) * 0.05f));
        fingers.push_back({-2.4f + 4.8f * t, 2.5f * std::sin(t * 9.0f) + 0.03f, 0});
    }
    // Starting the stroke comes before the count is read, so its allocations are not charged to
    // following.
    edge->DrawFirstTime(fingers[0], left);
    size_t i = 0;
    const long before = g_allocations.load();
    for (auto _ : state) {
        edge->DrawFollowFinger(fingers[i++ & 255]);
        benchmark::DoNotOptimize(edge->currentProgress);
    }
    const long allocations = g_allocations.load() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations != 0) state.SkipWithError("DrawFollowFinger allocated");
    if (edge->completed) state.SkipWithError("the sweep finished the edge");
}
BENCHMARK(BM_DrawFollowFinger);

// A 40-edge figure: a 5 x 6 grid of points (frame-sized), bowed edges along its rows and columns.
LevelRecord FortyEdgeLevel() {
    LevelRecord level;
    level.name = "Forty";
    level.buildGrey = true;
    const int cols = 5, rows = 6;
    // Points go in row by row, so row r, column c has index r * 5 + c; the edge loops below rely
    // on that.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            level.points.push_back({{-2.2f + 1.1f * c, -2.9f + 1.16f * r, 0}, false, {}});
    auto add = [&](int a, int b) {
        Ostrel::Core::EdgeRecord e;
        e.leftPoint = a;
        e.rightPoint = b;
        Vector3 pa = level.points[static_cast<size_t>(a)].position,
                pb = level.points[static_cast<size_t>(b)].position;
        // The shift in both axes bows rows and columns alike: y bends a horizontal edge, x a
        // vertical one.
        Vector3 mid = (pa + pb) * 0.5f + Vector3{0.15f, 0.15f, 0};
        e.controlPoints = {pa, mid, pb};
        level.edges.push_back(e);
    };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c + 1 < cols; ++c) add(r * cols + c, r * cols + c + 1);
    // The rows give 6 x 4 = 24 edges and the columns could add 25, so the size checks stop at 40:
    // three full columns of 5, then one edge of the fourth.
    for (int c = 0; c < cols && level.edges.size() < 40; ++c)
        for (int r = 0; r + 1 < rows && level.edges.size() < 40; ++r) add(r * cols + c, (r + 1) * cols + c);
    LevelBaker::BuildLevel(level);
    return level;
}

void BM_LoadAndBuildFortyEdgeLevel(benchmark::State& state) {
    Engine::World::Reset();
    Engine::Debug::SetEnabled(false);
    const std::string text = Ostrel::Core::LevelFile::Write(FortyEdgeLevel());
    state.counters["bytes"] = static_cast<double>(text.size());
    for (auto _ : state) {
        auto record = Ostrel::Core::LevelFile::Parse(text, "forty.json");
        if (!record) {
            // Leaving by break rather than return still reaches the line that turns debug output
            // back on.
            state.SkipWithError("the level was refused");
            break;
        }
        Engine::GameObject* root = Ostrel::Core::LevelTemplate::Build(*record);
        benchmark::DoNotOptimize(root);
        // Destruction is not timed, but each built level has to go before the next, or the world
        // would grow with every iteration.
        state.PauseTiming();
        Engine::Object::DestroyImmediate(root);
        state.ResumeTiming();
    }
    Engine::Debug::SetEnabled(true);
}
BENCHMARK(BM_LoadAndBuildFortyEdgeLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
