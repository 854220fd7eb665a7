#pragma once

#include <cstddef>
#include <vector>

#include "app/SceneTable.h"
#include "app/SolutionStroke.h"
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

namespace Bench {

// The level of the classic list with the most edges.
inline int LargestLevel(const Ostrel::Manager::GameController& c) {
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

// A fresh world on the real classic scene at its largest level, settled, and the screen path of
// that level's solution short of its last edge, so a stroke along it never ends the level. No ad
// fills: a banner arriving from its worker thread part-way through would make two kinds of frame,
// with and without the strip.
inline std::vector<Engine::Vector2> OpenClassicAtLargestLevel(float delta) {
    Engine::Debug::SetEnabled(false);
    Engine::World::Reset();
    Engine::MainThread::BindToCurrentThread();
    Engine::PlayerPrefs::DeleteAll();
    Sdk::Settings services;
    services.ads = Sdk::AdsMode::NoFill;
    Sdk::Registry::Configure(services);
    Ostrel::App::SceneTable::Register();
    Engine::SceneManager::LoadScene(3);
    Engine::FrameLoop::RunSeconds(0.5f, delta);
    auto* c = Ostrel::Manager::GameController::Instance();
    c->GenerateLevel(LargestLevel(*c));
    c->StopNoti();
    Engine::FrameLoop::Run(2, delta);
    std::vector<Engine::Vector2> path =
        Ostrel::App::SolutionStroke::ScreenPath(*c->currentLevel, *c->sceneCamera);
    path.resize(path.size() * 9 / 10);
    return path;
}

}  // namespace Bench
