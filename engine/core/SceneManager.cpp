/*
 * Queues scene loads and unloads and carries them out in ProgressOperations, which the frame loop
 * calls. A request only adds a PendingOp and returns its AsyncOperation; scenes are created and
 * destroyed when that entry reaches the front of the queue and its frames have run out. Scene
 * listeners are called next, and the operation's own callbacks last. The build table, queue and
 * listeners share one state object, while the scenes themselves belong to World.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <map>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

struct SceneEntry {
    std::string name;
    SceneManager::Builder builder;
};

struct PendingOp {
    std::shared_ptr<AsyncOperation> op;
    bool unload = false;
    int buildIndex = -1;
    // An unload remembers the scene's handle, not its pointer, because an earlier operation in the
    // queue may destroy the scene first.
    int sceneHandle = 0;
    LoadSceneMode mode = LoadSceneMode::Single;
    int framesLeft = 1;
    int framesTotal = 1;
};

struct SceneState {
    std::map<int, SceneEntry> table;
    std::vector<PendingOp> pending;
    std::map<int, std::function<void(Scene*, LoadSceneMode)>> loaded;
    std::map<int, std::function<void(std::string_view, int)>> unloaded;
    int nextToken = 1;
    int latency = 1;
};

SceneState& S() {
    static SceneState* s = new SceneState();
    return *s;
}

// The table is ordered by index, so if two scenes share a name the lowest index wins. Callers
// treat a negative result as not found.
int IndexByName(std::string_view name) {
    for (auto& [idx, e] : S().table)
        if (e.name == name) return idx;
    return -1;
}

std::shared_ptr<AsyncOperation> FailedOp() {
    auto op = std::make_shared<AsyncOperation>();
    return op;  // never done: the caller sees the load did not happen
}

}  // namespace

// On a finished operation the callback runs at once, inside this call; otherwise it is kept for
// Complete.
void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (!callback) return;
    if (isDone)
        callback(*this);
    else
        completed_.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    progress = 1;
    isDone = true;
    // isDone is already true and the list has been moved out, so a callback that registers another
    // one has it run immediately and doesn't disturb this loop. An exception from one callback is
    // logged and the rest still run.
    auto callbacks = std::move(completed_);
    completed_.clear();
    for (auto& c : callbacks) {
        try {
            c(*this);
        } catch (const std::exception& e) {
            Debug::LogError(Format("Exception in a scene operation callback: {0}", e.what()));
        }
    }
}

void SceneManager::RegisterScene(int buildIndex, std::string name, Builder builder) {
    S().table[buildIndex] = SceneEntry{std::move(name), std::move(builder)};
}

int SceneManager::SceneCountInBuildSettings() {
    return static_cast<int>(S().table.size());
}

std::string SceneManager::SceneNameOf(int buildIndex) {
    auto it = S().table.find(buildIndex);
    return it == S().table.end() ? std::string() : it->second.name;
}

// An unknown index gives an operation that never completes, so callers that wait on isDone should
// expect that case.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (!S().table.count(buildIndex)) {
        Debug::LogError(
            Format("Scene with build index {0} couldn't be loaded because it is not in the build settings",
                   buildIndex));
        return FailedOp();
    }
    PendingOp p;
    p.op = std::make_shared<AsyncOperation>();
    p.buildIndex = buildIndex;
    p.mode = mode;
    p.framesLeft = p.framesTotal = std::max(1, S().latency);
    S().pending.push_back(p);
    return p.op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    int idx = IndexByName(name);
    if (idx < 0) {
        Debug::LogError(
            Format("Scene '{0}' couldn't be loaded because it is not in the build settings", name));
        return FailedOp();
    }
    return LoadSceneAsync(idx, mode);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    auto op = LoadSceneAsync(buildIndex, mode);
    // A failed load was never queued, so its operation doesn't match the last entry. For a queued
    // one the latency is cut to a single frame, but it still waits for the operations ahead of it.
    if (!S().pending.empty() && S().pending.back().op == op) S().pending.back().framesLeft = 1;
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    int idx = IndexByName(name);
    if (idx < 0) {
        Debug::LogError(
            Format("Scene '{0}' couldn't be loaded because it is not in the build settings", name));
        return;
    }
    LoadScene(idx, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    if (!scene || !scene->isLoaded || scene->isPersistent) {
        Debug::LogWarning("UnloadSceneAsync: the scene is not loaded");
        auto op = std::make_shared<AsyncOperation>();
        return op;
    }
    PendingOp p;
    p.op = std::make_shared<AsyncOperation>();
    p.unload = true;
    p.sceneHandle = scene->handle;
    p.buildIndex = scene->buildIndex;
    p.framesLeft = p.framesTotal = std::max(1, S().latency);
    S().pending.push_back(p);
    return p.op;
}

// An index with no loaded scene passes null on, which logs a warning and returns an operation that
// never completes.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    return UnloadSceneAsync(GetSceneByBuildIndex(buildIndex));
}

Scene* SceneManager::GetActiveScene() {
    return World::Get().ActiveScene();
}

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->isLoaded) return false;
    World::Get().SetActiveScene(scene);
    return true;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (auto& s : World::Get().Scenes())
        if (s->buildIndex == buildIndex && s->isLoaded) return s.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (auto& s : World::Get().Scenes())
        if (s->name == name && s->isLoaded) return s.get();
    return nullptr;
}

int SceneManager::sceneCount() {
    int n = 0;
    for (auto& s : World::Get().Scenes())
        if (s->isLoaded) ++n;
    return n;
}

// The index counts loaded scenes only, matching sceneCount. With A loaded, B not loaded and C
// loaded, index 1 gives C.
Scene* SceneManager::GetSceneAt(int index) {
    int n = 0;
    for (auto& s : World::Get().Scenes()) {
        if (!s->isLoaded) continue;
        if (n++ == index) return s.get();
    }
    return nullptr;
}

// Both listener lists draw tokens from one counter, so a token from one list never matches an
// entry in the other.
int SceneManager::AddSceneLoaded(std::function<void(Scene*, LoadSceneMode)> listener) {
    int t = S().nextToken++;
    S().loaded[t] = std::move(listener);
    return t;
}
void SceneManager::RemoveSceneLoaded(int token) {
    S().loaded.erase(token);
}
int SceneManager::AddSceneUnloaded(std::function<void(std::string_view, int)> listener) {
    int t = S().nextToken++;
    S().unloaded[t] = std::move(listener);
    return t;
}
void SceneManager::RemoveSceneUnloaded(int token) {
    S().unloaded.erase(token);
}

void SceneManager::SetLoadLatencyFrames(int frames) {
    // At least one frame is kept, since framesTotal is a divisor in ProgressOperations.
    S().latency = std::max(1, frames);
}

bool SceneManager::HasPendingOperations() {
    return !S().pending.empty();
}

void SceneManager::ProgressOperations() {
    // Operations complete one after another, in the order they were asked for, like the engine's.
    World& w = World::Get();
    // One call can finish several operations: with a latency of 1, two queued loads both complete
    // here. An operation that still has frames left ends the call, so those behind it don't count
    // down.
    while (!S().pending.empty()) {
        PendingOp& p = S().pending.front();
        if (p.framesLeft > 0) --p.framesLeft;
        float f = 1.0f - static_cast<float>(p.framesLeft) / static_cast<float>(p.framesTotal);
        // With a latency of 3, progress goes 0.3, 0.6, 0.9 over three calls, and Complete sets it
        // to 1.
        p.op->progress = std::min(0.9f, 0.9f * f);
        // A load whose activation is held stays at the front with no frames left and holds back
        // all later operations, unloads included.
        if (p.framesLeft > 0 || (!p.unload && !p.op->allowSceneActivation)) return;
        // Copied before the erase, because p refers to the entry being removed. Taking it off the
        // queue first also lets builders and listeners add new operations.
        PendingOp done = p;
        S().pending.erase(S().pending.begin());
        if (done.unload) {
            Scene* scene = nullptr;
            for (auto& s : w.Scenes())
                if (s->handle == done.sceneHandle) scene = s.get();
            // If the scene is already gone, the listeners still run, with an empty name, and the
            // operation completes.
            std::string name = scene ? scene->name : std::string();
            if (scene) w.DestroyScene(scene);
            // Iterates over a copy so that listeners can add or remove listeners. One removed
            // during this round is still called.
            for (auto& [t, l] : std::map(S().unloaded)) l(name, done.buildIndex);
            done.op->Complete();
            continue;
        }
        SceneEntry entry = S().table[done.buildIndex];
        if (done.mode == LoadSceneMode::Single) {
            std::vector<Scene*> old;
            // The scenes are listed first because DestroyScene may change World's own list during
            // the loop. Name and index are saved for the listeners before each scene goes.
            for (auto& s : w.Scenes()) old.push_back(s.get());
            for (Scene* s : old) {
                std::string n = s->name;
                int bi = s->buildIndex;
                w.DestroyScene(s);
                for (auto& [t, l] : std::map(S().unloaded)) l(n, bi);
            }
        }
        Scene* scene = w.CreateScene(entry.name, done.buildIndex);
        scene->isLoaded = true;
        // An additive load becomes the active scene only when there is none.
        if (done.mode == LoadSceneMode::Single || !w.ActiveScene()) w.SetActiveScene(scene);
        {
            // Locals are destroyed in reverse order, so the construction scope closes while the
            // new scene is still the context, and objects made by hooks that run then go into it.
            World::SceneContext ctx(scene);
            World::ConstructionScope build;
            try {
                if (entry.builder) entry.builder();
            } catch (const std::exception& e) {
                // A failed build is logged but not undone: the scene stays loaded with whatever
                // was built, and the operation still completes.
                Debug::LogError(Format("Exception while building scene '{0}': {1}", entry.name, e.what()));
            }
        }
        if (done.mode == LoadSceneMode::Single) Time::MarkLevelLoaded();
        for (auto& [t, l] : std::map(S().loaded)) l(scene, done.mode);
        done.op->Complete();
    }
}

void SceneManager::ResetState() {
    // Operations dropped here never complete, so their callbacks don't run and isDone stays false.
    S().pending.clear();
    S().latency = 1;
    // A fresh world starts without the last one's build table, so a test cannot lean on scenes
    // that an earlier test in the same process registered.
    S().table.clear();
}

}  // namespace Engine
