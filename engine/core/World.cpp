/*
 * Owns the objects and scenes and drives components through their life, from Awake to OnDestroy.
 * New components are awakened at once, or queued until the outermost ConstructionScope closes;
 * enabled behaviours then wait in startQueue_ for RunStarts before the per-frame passes will call
 * them. Destroy only marks and queues, ProcessDestroys runs the teardown hooks, and FreeGraveyard
 * releases the memory afterwards. Hooks can re-enter this code and change its lists, so loops here
 * walk by index or over copies, and flags are set before the hook they guard.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace Engine {

// Allocated on first use and not deleted at exit, so static destructors elsewhere can still reach
// it.
World& World::Get() {
    static World* world = new World();
    return *world;
}

World::World() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots.size());
    for (Transform* t : roots) out.push_back(t->gameObject());
    return out;
}

void World::AddResetHook(std::function<void()> hook) {
    Get().resetHooks_.push_back(std::move(hook));
}

void World::SetClock(double (*now)()) {
    Get().clock_ = now;
}

void World::AddBehaviourHook(std::function<void(Behaviour*, BehaviourEvent)> hook) {
    Get().behaviourHooks_.push_back(std::move(hook));
}

// Objects are torn down before the reset hooks run, so OnDisable and OnDestroy still see
// subsystems that those hooks have not yet reset.
void World::Reset() {
    StructureChanged();
    World& w = Get();
    SceneManager::ResetState();
    w.ClearAll();
    // By index and by copy: a hook may touch a subsystem for the first time, which registers a hook.
    for (size_t i = 0; i < w.resetHooks_.size(); ++i) {
        auto hook = w.resetHooks_[i];
        hook();
    }
}

// The pass limit stops hooks that keep creating objects from looping forever. Whatever remains
// after four passes is dropped by the clears below without further teardown hooks.
void World::ClearAll() {
    // Tear down scene by scene; hooks may create objects, so repeat until nothing is left.
    for (int pass = 0; pass < 4 && (!objects_.empty() || !scenes_.empty()); ++pass) {
        for (auto& s : scenes_) {
            // Copied because TeardownObject detaches each root, which erases it from the scene's
            // own list.
            auto roots = s->roots;
            for (Transform* t : roots)
                if (t->gameObject()->IsAlive()) TeardownObject(t->gameObject());
        }
        if (persistent_) {
            auto roots = persistent_->roots;
            for (Transform* t : roots)
                if (t->gameObject()->IsAlive()) TeardownObject(t->gameObject());
        }
        FreeGraveyard();
        scenes_.clear();
        activeScene_ = nullptr;
    }
    objects_.clear();
    behaviours_.clear();
    quiet_.clear();
    liveBehaviours_ = 0;
    startQueue_.clear();
    awakeQueue_.clear();
    destroyQueue_.clear();
    delayedDestroys_.clear();
    graveyard_.clear();
    componentGraveyard_.clear();
    scenes_.clear();
    persistent_.reset();
    activeScene_ = nullptr;
    hookScene_ = nullptr;
    explicitScene_ = nullptr;
    constructionDepth_ = 0;
}

World::ConstructionScope::ConstructionScope() {
    ++Get().constructionDepth_;
}

World::ConstructionScope::~ConstructionScope() {
    World& w = Get();
    // Scopes nest: with two open, closing the inner one takes the depth from 2 to 1 and returns,
    // and closing the outer one runs the queue. This lets a whole tree be built before its first
    // Awake.
    if (--w.constructionDepth_ > 0) return;
    // Components added by hooks during this loop join the queue and are handled in order.
    for (size_t i = 0; i < w.awakeQueue_.size(); ++i) {
        Component* c = w.awakeQueue_[i];
        if (!c || !c->IsAlive() || c->awoken_ || c->IsMarkedForDestroy()) continue;
        // Components on inactive objects are passed over here and get their Awake from
        // HierarchyActivation when the object first becomes active.
        if (c->gameObject()->activeInHierarchy()) w.Awaken(c);
    }
    w.awakeQueue_.clear();
}

// Remembers the scene it replaces, so contexts can nest as long as they are closed in reverse
// order.
World::SceneContext::SceneContext(Scene* scene) : previous_(Get().explicitScene_) {
    Get().explicitScene_ = scene;
}
World::SceneContext::~SceneContext() {
    Get().explicitScene_ = previous_;
}

// An explicit SceneContext wins, then the loaded scene of the running hook, then the active scene,
// then the newest scene. The first two let code place objects outside the active scene.
Scene* World::SceneForNewObjects() {
    if (explicitScene_) return explicitScene_;
    if (hookScene_ && hookScene_->isLoaded) return hookScene_;
    if (activeScene_) return activeScene_;
    if (!scenes_.empty()) return scenes_.back().get();
    // No scene yet (tests, early start-up): make an untitled one.
    activeScene_ = CreateScene("Untitled", -1);
    activeScene_->isLoaded = true;
    return activeScene_;
}

void World::SetActiveScene(Scene* scene) {
    if (scene && scene->isLoaded && !scene->isPersistent) activeScene_ = scene;
}

// Made on first use and kept outside scenes_, so walks over the ordinary scenes do not meet it and
// ClearAll has to handle it separately.
Scene* World::PersistentScene() {
    if (!persistent_) {
        persistent_ = std::make_unique<Scene>();
        persistent_->name = "DontDestroyOnLoad";
        persistent_->handle = nextSceneHandle_++;
        persistent_->isLoaded = true;
        persistent_->isPersistent = true;
    }
    return persistent_.get();
}

Scene* World::CreateScene(std::string name, int buildIndex) {
    auto s = std::make_unique<Scene>();
    s->name = std::move(name);
    s->buildIndex = buildIndex;
    s->handle = nextSceneHandle_++;
    scenes_.push_back(std::move(s));
    return scenes_.back().get();
}

void World::DestroyScene(Scene* scene) {
    if (!scene || scene->isPersistent) return;
    // Cleared before teardown so that, while hooks run, SceneForNewObjects no longer accepts this
    // scene through hookScene_ and SetActiveScene refuses it.
    scene->isLoaded = false;
    auto roots = scene->roots;
    for (Transform* t : roots)
        if (t->gameObject()->IsAlive()) TeardownObject(t->gameObject());
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& p) { return p.get() == scene; });
    if (activeScene_ == scene) activeScene_ = nullptr;
    if (hookScene_ == scene) hookScene_ = nullptr;
    if (explicitScene_ == scene) explicitScene_ = nullptr;
    if (it != scenes_.end()) {
        // Keep the Scene record alive until the graveyard is freed: torn-down objects still name it.
        std::unique_ptr<Scene> dead = std::move(*it);
        scenes_.erase(it);
        FreeGraveyard();
        dead.reset();
    }
    // The newest remaining scene takes over as active, so new objects land in a live scene.
    if (!activeScene_) {
        for (auto rit = scenes_.rbegin(); rit != scenes_.rend(); ++rit)
            if ((*rit)->isLoaded) {
                activeScene_ = rit->get();
                break;
            }
    }
}

size_t World::ObjectCount() const {
    size_t n = 0;
    for (const auto& go : objects_)
        if (go && go->IsAlive()) ++n;
    return n;
}

std::vector<Transform*>& World::RootsOf(Scene* scene) {
    // Callers need a reference even without a scene. This shared list must stay empty; a search in
    // it finds nothing, so SetSiblingIndex returns before inserting.
    static std::vector<Transform*> none;
    return scene ? scene->roots : none;
}

void World::AddRoot(Transform* t, Scene* scene) {
    if (scene) scene->roots.push_back(t);
}

void World::RemoveRoot(Transform* t) {
    Scene* s = t->gameObject()->scene();
    if (!s) return;
    auto& r = s->roots;
    r.erase(std::remove(r.begin(), r.end(), t), r.end());
}

// The order matters. The transform is linked first, as the first component; the scene is set
// before AttachTo, which reads it to find the root list; and the active flag is set before
// ComponentAdded, which uses it to decide on Awake.
GameObject* World::NewObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    auto go = std::unique_ptr<GameObject>(new GameObject());
    go->name = std::move(name);
    go->worldIndex_ = objects_.size();
    GameObject* raw = go.get();
    objects_.push_back(std::move(go));
    transform->gameObject_ = raw;
    raw->transform_ = transform.get();
    raw->components_.push_back(std::move(transform));
    raw->scene_ = parent ? parent->gameObject()->scene() : SceneForNewObjects();
    raw->activeInHierarchy_ = parent ? parent->gameObject()->activeInHierarchy() : true;
    raw->transform_->AttachTo(parent, -1);
    ComponentAdded(raw->transform_);
    return raw;
}

void World::ComponentAdded(Component* c) {
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        // behaviours_ and quiet_ are parallel arrays, and worldSlot_ is the index into both. They
        // must grow and shrink together.
        b->worldSlot_ = behaviours_.size();
        behaviours_.push_back(b);
        quiet_.push_back(0);
        ++liveBehaviours_;
    }
    if (constructionDepth_ > 0) {
        awakeQueue_.push_back(c);
    } else if (c->gameObject()->activeInHierarchy()) {
        Awaken(c);
    }
}

void World::TransformReplaced(Transform* replacement) {
    // Marked as awoken without running the hook, so a later activation does not call Awake on the
    // replacement.
    replacement->awoken_ = true;
}

void World::Awaken(Component* c) {
    // Set before the hook so that an activation change made inside Awake does not awaken the
    // component a second time. The state is read again afterwards because Awake may destroy,
    // disable or deactivate its own component.
    c->awoken_ = true;
    RunHook(c, "Awake", [&] { c->Awake(); });
    if (!c->IsAlive() || c->IsMarkedForDestroy()) return;
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        if (b->enabled_ && c->gameObject()->activeInHierarchy()) {
            RunHook(c, "OnEnable", [&] { b->OnEnable(); });
            QueueStart(b);
        }
    }
}

// startQueued_ keeps a behaviour to one pending entry, however often it is switched off and on
// before its Start.
void World::QueueStart(Behaviour* b) {
    if (b->started_ || b->startQueued_) return;
    b->startQueued_ = true;
    startQueue_.push_back(b);
}

// Lists parents before their children: A with children B and C, where B has child D, gives A, B,
// D, C. HierarchyActivation depends on this order.
void World::CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* c : go->transform()->Children()) CollectSubtree(c->gameObject(), out);
}

// Works in two phases. The flags of the whole subtree are updated first and the hooks run after,
// so a hook sees the final activity of its relatives. `wasActive` comes from the caller, since a
// reparented object may already sit under a parent with different activity.
void World::HierarchyActivation(GameObject* go, bool wasActive) {
    StructureChanged();
    GameObject* parentGo = go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr;
    bool nowActive = go->activeSelf_ && (!parentGo || parentGo->activeInHierarchy_);
    if (nowActive == wasActive) {
        go->activeInHierarchy_ = nowActive;
        return;
    }
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    std::vector<GameObject*> changed;
    for (GameObject* g : subtree) {
        GameObject* p = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr;
        bool before = g->activeInHierarchy_;
        // The parent's flag is already new here because parents come first. A child with
        // activeSelf_ off stays inactive under an activated parent, so it is not in `changed` and
        // gets no hooks.
        g->activeInHierarchy_ = g->activeSelf_ && (!p || p->activeInHierarchy_);
        if (g == go) g->activeInHierarchy_ = nowActive;
        if (before != g->activeInHierarchy_) changed.push_back(g);
    }
    for (GameObject* g : changed) {
        if (!g->IsAlive()) continue;
        // Hooks may add components; walk by index over a snapshot of the raw pointers.
        std::vector<Component*> comps;
        for (auto& c : g->components_) comps.push_back(c.get());
        for (Component* c : comps) {
            if (!c->IsAlive() || c->IsMarkedForDestroy()) continue;
            if (g->activeInHierarchy_) {
                if (!c->awoken_) {
                    // Inside a construction scope the component is already in awakeQueue_, and the
                    // scope's end will awaken it.
                    if (constructionDepth_ == 0) Awaken(c);
                    continue;
                }
                if (auto* b = dynamic_cast<Behaviour*>(c); b && b->enabled_) {
                    RunHook(c, "OnEnable", [&] { b->OnEnable(); });
                    QueueStart(b);
                }
            } else if (auto* b = dynamic_cast<Behaviour*>(c); b && c->awoken_) {
                // Sent even when the behaviour is disabled, whereas OnDisable runs only for an
                // enabled one.
                TellBehaviour(b, BehaviourEvent::Deactivated);
                if (b->enabled_) RunHook(c, "OnDisable", [&] { b->OnDisable(); });
            }
        }
    }
}

// Expects enabled_ to hold the new value already. Before Awake or on an inactive object nothing
// runs; Awaken or HierarchyActivation later reads the flag and calls OnEnable if it is set.
void World::BehaviourEnabledChanged(Behaviour* b) {
    if (!b->awoken_ || !b->gameObject()->activeInHierarchy()) return;
    if (b->enabled_) {
        RunHook(b, "OnEnable", [&] { b->OnEnable(); });
        QueueStart(b);
    } else {
        RunHook(b, "OnDisable", [&] { b->OnDisable(); });
    }
}

void World::RunStarts() {
    // The size is read on each turn, so behaviours queued by a Start are started in this same
    // pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Behaviour* b = startQueue_[i];
        if (!b || !b->IsAlive() || b->IsMarkedForDestroy()) continue;
        // Cleared before the enabled check; otherwise QueueStart would refuse a behaviour that was
        // skipped here and enabled later.
        b->startQueued_ = false;
        if (b->started_) continue;
        if (!b->enabled_ || !b->gameObject()->activeInHierarchy()) continue;  // queued again on enable
        b->started_ = true;
        RunHook(b, "Start", [&] { b->Start(); });
    }
    startQueue_.clear();
}

namespace {
template <typename F>
void ForEachRunnable(std::vector<Behaviour*>& list, const std::vector<uint8_t>& quiet, uint8_t hook, F&& f) {
    const size_t n = list.size();  // behaviours made during the pass wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        // Tests the hook's bit before touching the behaviour, which makes skipping a known empty
        // hook cheap. Index access is needed because a hook can add behaviours and make the vector
        // reallocate.
        if (quiet[i] & hook) continue;
        Behaviour* b = list[i];
        if (!b || !b->HasStarted() || !b->enabled() || b->IsMarkedForDestroy()) continue;
        if (!b->gameObject()->activeInHierarchy()) continue;
        f(b);
    }
}
}  // namespace

// Sets the bit for one hook and leaves the others alone. The slot is checked against the pointer
// because teardown empties it, and it could otherwise belong to another behaviour.
void World::HookIsEmpty(Behaviour* b, uint8_t hook) {
    if (b->worldSlot_ < behaviours_.size() && behaviours_[b->worldSlot_] == b) quiet_[b->worldSlot_] |= hook;
}

void World::RunUpdates() {
    ForEachRunnable(behaviours_, quiet_, Behaviour::kQuietUpdate,
                    [&](Behaviour* b) { RunHook(b, "Update", [&] { b->Update(); }); });
}

void World::RunLateUpdates() {
    ForEachRunnable(behaviours_, quiet_, Behaviour::kQuietLateUpdate,
                    [&](Behaviour* b) { RunHook(b, "LateUpdate", [&] { b->LateUpdate(); }); });
}

void World::RunFixedUpdates() {
    ForEachRunnable(behaviours_, quiet_, Behaviour::kQuietFixedUpdate,
                    [&](Behaviour* b) { RunHook(b, "FixedUpdate", [&] { b->FixedUpdate(); }); });
}

void World::BroadcastApplicationPause(bool paused) {
    // A mask of 0 matches no quiet bit, so pause and focus events are not filtered by hooks
    // recorded as empty.
    ForEachRunnable(behaviours_, quiet_, 0, [&](Behaviour* b) {
        RunHook(b, "OnApplicationPause", [&] { b->OnApplicationPause(paused); });
    });
}

void World::BroadcastApplicationFocus(bool focused) {
    ForEachRunnable(behaviours_, quiet_, 0, [&](Behaviour* b) {
        RunHook(b, "OnApplicationFocus", [&] { b->OnApplicationFocus(focused); });
    });
}

// With a delay the object stays unmarked and keeps running until the time is due. Without one it
// is marked at once, which stops its updates, while OnDisable and OnDestroy wait for
// ProcessDestroys. The mark also makes a repeated call harmless.
void World::Destroy(Object* obj, float delay) {
    if (!obj || !obj->IsAlive()) return;
    if (delay > 0) {
        delayedDestroys_.push_back({Now() + delay, obj, obj->Token()});
        return;
    }
    if (obj->markedForDestroy_) return;
    StructureChanged();
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        // The whole subtree is marked, so children stop running in this frame too, but only the
        // top object is queued because TeardownObject gathers the rest.
        std::vector<GameObject*> subtree;
        CollectSubtree(go, subtree);
        for (GameObject* g : subtree) {
            g->markedForDestroy_ = true;
            for (auto& c : g->components_) c->markedForDestroy_ = true;
        }
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogWarning("Destroying a Transform is not allowed; destroy its GameObject instead");
            return;
        }
        c->markedForDestroy_ = true;
    }
    destroyQueue_.push_back({obj, obj->Token()});
}

void World::DestroyImmediate(Object* obj) {
    if (!obj || !obj->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        TeardownObject(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (dynamic_cast<Transform*>(c)) return;
        TeardownComponent(c, false);
    }
}

void World::DontDestroyOnLoad(Object* obj) {
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    }
    if (!go || !go->IsAlive()) return;
    // The whole tree moves, even when a child was passed in. RemoveRoot must come before
    // SetSceneRecursive, or it would search the new scene's list and leave a stale entry in the
    // old one.
    GameObject* root = go->transform()->root()->gameObject();
    Scene* persistent = PersistentScene();
    if (root->scene() == persistent) return;
    RemoveRoot(root->transform());
    root->SetSceneRecursive(persistent);
    persistent->roots.push_back(root->transform());
}

// Runs OnDisable, then OnDestroy, and marks the component dead only afterwards, so hooks still
// work on a live component. With `objectGoing` the object keeps ownership and both are freed
// together; otherwise the component moves to its own graveyard, since the caller may be one of its
// methods.
void World::TeardownComponent(Component* c, bool objectGoing) {
    if (!c->IsAlive()) return;
    StructureChanged();
    c->markedForDestroy_ = true;
    GameObject* go = c->gameObject();
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        TellBehaviour(b, BehaviourEvent::TornDown);
        if (b->awoken_ && b->enabled_ && go->activeInHierarchy())
            RunHook(c, "OnDisable", [&] { b->OnDisable(); });
    }
    if (c->awoken_) RunHook(c, "OnDestroy", [&] { c->OnDestroy(); });
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        TellBehaviour(b, BehaviourEvent::TornDown);  // hooks may have scheduled more
        if (b->worldSlot_ < behaviours_.size() && behaviours_[b->worldSlot_] == b) {
            // The slot is emptied, not erased, so the slots of other behaviours and any running
            // update pass keep their indices.
            behaviours_[b->worldSlot_] = nullptr;
            --liveBehaviours_;
        }
        // Its memory goes at the end of the frame; a start still queued for it must not outlive it.
        if (b->startQueued_) {
            std::replace(startQueue_.begin(), startQueue_.end(), b, static_cast<Behaviour*>(nullptr));
            b->startQueued_ = false;
        }
    }
    c->MarkDead();
    if (!objectGoing) {
        auto& comps = go->components_;
        for (auto it = comps.begin(); it != comps.end(); ++it) {
            if (it->get() == c) {
                componentGraveyard_.push_back(std::move(*it));
                comps.erase(it);
                break;
            }
        }
    }
}

void World::TeardownObject(GameObject* go) {
    // Hooks may destroy the same object again; a dead one returns here.
    if (!go->IsAlive()) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    for (GameObject* g : subtree) {
        g->markedForDestroy_ = true;
        for (auto& c : g->components_) c->markedForDestroy_ = true;
    }
    // Disable hooks first (the whole tree), then destroy hooks, as the engine this mirrors does.
    for (GameObject* g : subtree) {
        if (!g->activeInHierarchy()) continue;
        std::vector<Component*> comps;
        for (auto& c : g->components_) comps.push_back(c.get());
        for (Component* c : comps) {
            auto* b = dynamic_cast<Behaviour*>(c);
            if (!b || !c->IsAlive()) continue;
            TellBehaviour(b, BehaviourEvent::TornDown);
            if (b->awoken_ && b->enabled_) RunHook(c, "OnDisable", [&] { b->OnDisable(); });
            b->enabled_ = false;
        }
    }
    for (GameObject* g : subtree) {
        std::vector<Component*> comps;
        for (auto& c : g->components_) comps.push_back(c.get());
        for (Component* c : comps) {
            if (!c->IsAlive()) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c)) b->enabled_ = false;  // no second OnDisable
            TeardownComponent(c, true);
        }
        g->MarkDead();
    }
    // Detached only after the hooks, so OnDestroy can still reach the parent. Descendants keep
    // their links to each other because the whole subtree moves to the graveyard together.
    go->transform()->DetachFromParent();
    for (GameObject* g : subtree) {
        size_t idx = g->worldIndex_;
        if (idx < objects_.size() && objects_[idx].get() == g) {
            graveyard_.push_back(std::move(objects_[idx]));
            // Keep creation order: leave a hole, compacted in FreeGraveyard.
        }
    }
}

// Moves due delayed entries into destroyQueue_ first, then drains it. A destroy requested at time
// 10 with delay 2 is due at 12 and is torn down by the first call at or after that time.
void World::ProcessDestroys() {
    double now = Now();
    for (size_t i = 0; i < delayedDestroys_.size();) {
        auto& d = delayedDestroys_[i];
        // The token outlives the object, so it must be checked before the target pointer is used.
        // Here a false token drops the entry.
        if (!d.token->load()) {
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
        } else if (d.due <= now) {
            // Copied out first because the erase invalidates `d`. The index stays put, as the next
            // entry has moved into this place.
            Object* target = d.target;
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
            Destroy(target, 0);
        } else {
            ++i;
        }
    }
    // Hooks run here may queue more destruction; handle it in this same pass.
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        if (!destroyQueue_[i].token->load()) continue;
        Object* obj = destroyQueue_[i].target;
        if (auto* go = dynamic_cast<GameObject*>(obj))
            TeardownObject(go);
        else if (auto* c = dynamic_cast<Component*>(obj))
            TeardownComponent(c, false);
    }
    destroyQueue_.clear();
    FreeGraveyard();
}

void World::FreeGraveyard() {
    if (!graveyard_.empty()) {
        graveyard_.clear();
        // Closes the holes while keeping creation order: [A, empty, C] becomes [A, C], and C's
        // worldIndex_ goes from 2 to 1. TeardownObject finds an object's owner through that index.
        size_t w = 0;
        for (size_t r = 0; r < objects_.size(); ++r) {
            if (!objects_[r]) continue;
            if (w != r) objects_[w] = std::move(objects_[r]);
            objects_[w]->worldIndex_ = w;
            ++w;
        }
        objects_.resize(w);
    }
    componentGraveyard_.clear();
    // Compacts only when it pays: of 100 slots, 49 live ones trigger it and 50 do not, and lists
    // of up to 64 are left alone. quiet_ moves along with behaviours_ so each mask stays with its
    // behaviour.
    if (behaviours_.size() > 64 && liveBehaviours_ < behaviours_.size() / 2) {
        size_t w = 0;
        for (size_t r = 0; r < behaviours_.size(); ++r) {
            Behaviour* b = behaviours_[r];
            if (!b) continue;
            b->worldSlot_ = w;
            quiet_[w] = quiet_[r];
            behaviours_[w++] = b;
        }
        behaviours_.resize(w);
        quiet_.resize(w);
    }
}

void World::LogHookException(Component* c, const char* hook, const char* what) {
    // The text from typeid is compiler-specific and may be a mangled class name.
    Debug::LogError(Format("Exception in {0}.{1} on \"{2}\": {3}", typeid(*c).name(), hook,
                           c->gameObject() ? c->gameObject()->name : std::string("?"), what));
}

}  // namespace Engine
