#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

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

using Ostrel::Manager::GameController;
using Ostrel::OEnum::GamePhase;

constexpr float kDelta = 1.0f / 90.0f;

// The level of the classic list with the most edges.
int LargestLevel(const GameController& c) {
    int best = 0;
    size_t bestEdges = 0;
    for (int i = 0; i < c.AllLevel(); ++i) {
        Engine::GameObject* go = Engine::Instantiate(c.levelData->GetLevel(i));
        if (!go) continue;
        size_t edges = go->GetComponent<Ostrel::Core::Level>()->listEdges.size();
        if (edges > bestEdges) {
            bestEdges = edges;
            best = i;
        }
        Engine::Object::DestroyImmediate(go);
    }
    return best;
}

// One headless frame of the classic scene, each with one pointer move of a stroke along the
// solution of the largest level. When the stroke ends the level is reset and touched again,
// off the clock.
void BM_ClassicFrameWhileDrawing(benchmark::State& state) {
    Engine::Debug::SetEnabled(false);
    Engine::World::Reset();
    Engine::MainThread::BindToCurrentThread();
    Engine::PlayerPrefs::DeleteAll();
    // No ad fills: a banner arriving from its worker thread part-way through would make two
    // kinds of frame, with and without the strip.
    Sdk::Settings services;
    services.ads = Sdk::AdsMode::NoFill;
    Sdk::Registry::Configure(services);
    Ostrel::App::SceneTable::Register();
    Engine::SceneManager::LoadScene(3);
    Engine::FrameLoop::RunSeconds(0.5f, kDelta);
    GameController* c = GameController::Instance();
    c->GenerateLevel(LargestLevel(*c));
    c->StopNoti();
    Engine::FrameLoop::Run(2, kDelta);
    std::vector<Engine::Vector2> path =
        Ostrel::App::SolutionStroke::ScreenPath(*c->currentLevel, *c->sceneCamera);
    // Short of the last edge, so the stroke never ends inside the timed frames.
    path.resize(path.size() * 9 / 10);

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
    }
    state.counters["edges"] = static_cast<double>(c->currentLevel->listEdges.size());
    Engine::World::Reset();
    Sdk::Registry::Shutdown();
}
BENCHMARK(BM_ClassicFrameWhileDrawing)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
