#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Engine {

// The engine's object world: every scene object, the loaded scenes, the hook dispatch and the
// end-of-frame destruction. Game code reaches it through GameObject, Object and SceneManager;
// tests call Reset between cases.
class World {
public:
    static World& Get();

    // Destroys every object and scene, then clears every registered subsystem.
    static void Reset();
    // Subsystems (time, the scheduler, tweens, prefs, audio...) clear their own state here. Called in
    // registration order.
    static void AddResetHook(std::function<void()> hook);

    // Bumped whenever the object tree's shape changes: an object or component added or torn down,
    // a parent or sibling order, an activation or a behaviour's enabling. Caches built by walking
    // the tree (the UI's hit-test order) stay good while it reads the same.
    static unsigned StructureGeneration() { return structureGeneration_; }
    static void StructureChanged() { ++structureGeneration_; }

    // The layers above core plug in here, since core cannot see them. The game clock times delayed
    // destruction (time installs its scaled clock; without one it reads 0).
    static void SetClock(double (*now)());
    enum class BehaviourEvent { Deactivated, TornDown };
    // Told when a behaviour's object goes inactive and when the behaviour is being destroyed (the
    // scheduler stops or forgets its routines and delayed calls).
    static void AddBehaviourHook(std::function<void(Behaviour*, BehaviourEvent)> hook);

    // While a construction scope is open (a template builder, a scene builder), creation hooks
    // wait; when the outermost scope closes they run in creation order.
    class ConstructionScope {
    public:
        ConstructionScope();
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;
    };

    // New objects go into the scene of the component whose hook is running; outside any hook,
    // into the active scene. This scope names that scene explicitly (scene builders use it).
    class SceneContext {
    public:
        explicit SceneContext(Scene* scene);
        ~SceneContext();
        SceneContext(const SceneContext&) = delete;
        SceneContext& operator=(const SceneContext&) = delete;

    private:
        Scene* previous_;
    };

    Scene* SceneForNewObjects();
    Scene* ActiveScene() const { return activeScene_; }
    void SetActiveScene(Scene* scene);
    Scene* PersistentScene();
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }
    Scene* CreateScene(std::string name, int buildIndex);
    // Destroys the scene's objects (their hooks run) and removes the scene.
    void DestroyScene(Scene* scene);

    // Live objects in creation order (those marked for destruction excluded).
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& go : objects_) {
            if (!go || !go->IsAlive() || go->IsMarkedForDestroy()) continue;
            if (!includeInactive && !go->activeInHierarchy()) continue;
            if (T* t = go->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& go : objects_) {
            if (!go || !go->IsAlive() || go->IsMarkedForDestroy()) continue;
            if (!includeInactive && !go->activeInHierarchy()) continue;
            for (T* t : go->GetComponents<T>()) out.push_back(t);
        }
        return out;
    }
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }
    size_t ObjectCount() const;

    void Destroy(Object* obj, float delay);
    void DestroyImmediate(Object* obj);
    void DontDestroyOnLoad(Object* obj);

    // Frame loop steps.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunFixedUpdates();
    void ProcessDestroys();
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationFocus(bool focused);

    // Runs a hook with the scene context of its behaviour; an exception is logged and contained.
    template <typename F>
    void RunHook(Component* c, const char* hook, F&& f) {
        Scene* previous = hookScene_;
        hookScene_ = c->gameObject() ? c->gameObject()->scene() : nullptr;
        try {
            f();
        } catch (const std::exception& e) {
            LogHookException(c, hook, e.what());
        } catch (...) {
            LogHookException(c, hook, "unknown exception");
        }
        hookScene_ = previous;
    }

    // Internal wiring for GameObject, Transform and Behaviour.
    GameObject* NewObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
    void ComponentAdded(Component* c);
    void TransformReplaced(Transform* replacement);
    void HierarchyActivation(GameObject* go, bool wasActive);
    void BehaviourEnabledChanged(Behaviour* b);
    // `b` keeps `hook` (Behaviour::kQuiet...) empty: passes for that hook skip it from now on.
    void HookIsEmpty(Behaviour* b, uint8_t hook);
    std::vector<Transform*>& RootsOf(Scene* scene);
    void AddRoot(Transform* t, Scene* scene);
    void RemoveRoot(Transform* t);
    bool Constructing() const { return constructionDepth_ > 0; }

private:
    World();
    void Awaken(Component* c);
    void QueueStart(Behaviour* b);
    void TeardownObject(GameObject* go);
    void TeardownComponent(Component* c, bool objectGoing);
    void CollectSubtree(GameObject* go, std::vector<GameObject*>& out);
    void FreeGraveyard();
    void LogHookException(Component* c, const char* hook, const char* what);
    void ClearAll();

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_;
    // Beside each behaviour, the per-frame hooks it keeps empty (Behaviour::kQuiet...), so a pass
    // skips it without reading it.
    std::vector<uint8_t> quiet_;
    size_t liveBehaviours_ = 0;
    std::vector<Behaviour*> startQueue_;
    std::vector<Component*> awakeQueue_;
    int constructionDepth_ = 0;
    // With its token: a scene unloaded before the queue is processed may already have freed it.
    struct QueuedDestroy {
        Object* target;
        Object::AliveToken token;
    };
    std::vector<QueuedDestroy> destroyQueue_;
    struct DelayedDestroy {
        double due;
        Object* target;
        Object::AliveToken token;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* activeScene_ = nullptr;
    Scene* hookScene_ = nullptr;
    Scene* explicitScene_ = nullptr;
    int nextSceneHandle_ = 1;
    std::vector<std::function<void()>> resetHooks_;
    std::vector<std::function<void(Behaviour*, BehaviourEvent)>> behaviourHooks_;
    double (*clock_)() = nullptr;
    double Now() const { return clock_ ? clock_() : 0; }
    void TellBehaviour(Behaviour* b, BehaviourEvent e) {
        for (auto& hook : behaviourHooks_) hook(b, e);
    }
    static inline unsigned structureGeneration_ = 0;
};

}  // namespace Engine
