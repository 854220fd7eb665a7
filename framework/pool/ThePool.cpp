/*
 * Reuses deactivated game objects instead of instantiating new ones. Each template id has a pool
 * that records the ids of the instances it made and queues the idle ones. Spawn takes the oldest
 * usable idle object or makes a new one; Despawn finds the pool by instance id, deactivates the
 * object and queues it at the back. Queued objects can be destroyed or reactivated by other code,
 * so entries are checked when taken out. The pools are shared process-wide and dropped on a world
 * reset.
 */
#include "framework/pool/ThePool.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace Vantix::Systems {
namespace {

// The last part of the path: "items/Coin" gives "Coin", and a path without a slash is used whole.
std::string TemplateName(const Engine::Template* prefab) {
    std::string_view path = prefab->path;
    if (auto slash = path.find_last_of('/'); slash != std::string_view::npos) path.remove_prefix(slash + 1);
    return std::string(path);
}

class Pool {
public:
    explicit Pool(const Engine::Template* prefab) : _template(prefab) {}

    // Discards unusable entries until one fits: a queue of destroyed, active, idle loses all three
    // and yields the third. Null only when instantiation fails.
    Engine::GameObject* Take(Engine::Vector3 position, Engine::Quaternion rotation) {
        Engine::GameObject* obj = nullptr;
        while (!_inactive.empty() && !obj) {
            Engine::GameObject* next = _inactive.front().Get();
            _inactive.pop_front();
            // Destroyed with its scene, or reactivated in place without leaving the queue.
            if (next && !next->IsMarkedForDestroy() && !next->activeSelf()) obj = next;
        }
        if (!obj) {
            obj = Make(nullptr, &position, &rotation);
            if (!obj) return nullptr;
        }
        // Placed before activation, so code that runs on activation sees the new position, not the
        // one where the object was despawned.
        obj->transform()->SetPosition(position);
        obj->transform()->SetRotation(rotation);
        obj->SetActive(true);
        return obj;
    }

    // The rotation is dereferenced whenever a position is given, so pass both or neither. The new
    // object is a member of the pool but not queued.
    Engine::GameObject* Make(Engine::Transform* parent, const Engine::Vector3* position,
                             const Engine::Quaternion* rotation) {
        Engine::GameObject* obj = position ? Engine::Instantiate(_template, *position, *rotation, parent)
                                           : Engine::Instantiate(_template, parent);
        if (!obj) return nullptr;
        // Numbers instances per pool, such as "Coin (1)" then "Coin (2)"; a failed instantiation
        // uses up no number.
        obj->name = Engine::Format("{0} ({1})", TemplateName(_template), _nextId);
        ++_nextId;
        MemberIDs.insert(obj->GetInstanceID());
        return obj;
    }

    bool IsQueued(const Engine::GameObject* obj) const {
        return std::any_of(_inactive.begin(), _inactive.end(), [&](const auto& r) { return r.Get() == obj; });
    }
    // Holds at most one entry per object, so despawning twice cannot hand the same object to two
    // callers.
    void Queue(Engine::GameObject* obj) {
        if (!IsQueued(obj)) _inactive.emplace_back(obj);
    }
    bool Unqueue(const Engine::GameObject* obj) {
        auto it =
            std::find_if(_inactive.begin(), _inactive.end(), [&](const auto& r) { return r.Get() == obj; });
        if (it == _inactive.end()) return false;
        _inactive.erase(it);
        return true;
    }
    int QueuedCount() const { return static_cast<int>(_inactive.size()); }

    std::unordered_set<int> MemberIDs;

private:
    int _nextId = 1;
    std::deque<Engine::Ref<Engine::GameObject>> _inactive;
    const Engine::Template* _template;
};

using Pools = std::map<int, std::unique_ptr<Pool>>;

Pools& _pools() {
    static Pools* pools = [] {
        auto* p = new Pools();
        Engine::World::AddResetHook([p] { p->clear(); });
        return p;
    }();
    return *pools;
}

// Creates the pool on first use. The reference stays valid while other pools are added, but not
// after the pools are cleared.
Pool& PoolOf(const Engine::Template* prefab) {
    auto& slot = _pools()[prefab->id];
    if (!slot) slot = std::make_unique<Pool>(prefab);
    return *slot;
}

// Asks each pool in turn, so the cost grows with the number of templates in use. Null means no
// current pool made the object.
Pool* MemberPool(const Engine::GameObject* obj) {
    for (auto& [id, pool] : _pools())
        if (pool->MemberIDs.count(obj->GetInstanceID())) return pool.get();
    return nullptr;
}

}  // namespace

Engine::GameObject* ThePool::Spawn(const Engine::Template* prefab, Engine::Vector3 position,
                                   Engine::Quaternion rotation) {
    if (!prefab) return nullptr;
    return PoolOf(prefab).Take(position, rotation);
}

Engine::GameObject* ThePool::Spawn(const Engine::Template* prefab, std::string_view tag,
                                   Engine::Vector3 position, Engine::Quaternion rotation) {
    Engine::GameObject* obj = Spawn(prefab, position, rotation);
    if (obj) obj->tag = std::string(tag);
    return obj;
}

Engine::GameObject* ThePool::Spawn(const Engine::Template* prefab, Engine::Transform* parent,
                                   Engine::Vector3 position, Engine::Quaternion rotation) {
    Engine::GameObject* obj = Spawn(prefab, position, rotation);
    if (obj) obj->transform()->SetParent(parent, true);
    return obj;
}

Engine::GameObject* ThePool::Spawn(const Engine::Template* prefab) {
    return Spawn(prefab, Engine::Vector3::Zero(), Engine::Quaternion::Identity());
}

void ThePool::Despawn(Engine::GameObject* obj) {
    if (!obj || !obj->IsAlive()) return;
    Pool* pool = MemberPool(obj);
    if (!pool) {
        Engine::Debug::Log(
            Engine::Format("Object '{0}' wasn't spawned from a pool. Destroying it instead.", obj->name));
        Engine::Object::Destroy(obj);
        return;
    }
    // Taken before deactivation so that, afterwards, the raw pointer is touched only if the object
    // still exists.
    Engine::Ref<Engine::GameObject> ref = obj;
    obj->SetActive(false);
    // A deactivation hook may have destroyed it.
    if (ref && !obj->IsMarkedForDestroy()) pool->Queue(obj);
}

void ThePool::Despawn(Engine::GameObject* obj, Engine::Transform* parent) {
    if (!obj || !obj->IsAlive()) return;
    // Only pooled objects are moved to the parent; others are about to be destroyed by the call
    // below.
    if (MemberPool(obj)) obj->transform()->SetParent(parent, true);
    Despawn(obj);
}

std::vector<Engine::GameObject*> ThePool::Preload(const Engine::Template* prefab, int quantity,
                                                  Engine::Transform* newParent) {
    std::vector<Engine::GameObject*> made;
    if (!prefab) return made;
    // Spawns the whole batch before despawning any of it; otherwise each Spawn would take back the
    // object just queued. Idle objects are reused, so with 2 idle and a quantity of 3 only one is
    // made.
    for (int i = 0; i < quantity; ++i) {
        Engine::GameObject* obj =
            newParent ? Spawn(prefab, newParent, Engine::Vector3::Zero(), Engine::Quaternion::Identity())
                      : Spawn(prefab);
        if (obj) made.push_back(obj);
    }
    for (Engine::GameObject* obj : made) Despawn(obj);
    // These objects have already been despawned, so a later Spawn may hand them out again.
    return made;
}

void ThePool::PoolPreLoad(const Engine::Template* prefab, int quantity, Engine::Transform* newParent) {
    if (!prefab) return;
    Pool& pool = PoolOf(prefab);
    // Makes new objects whatever is already idle: with 2 queued and a quantity of 3, the queue
    // grows to 5 if all succeed.
    for (int i = 0; i < quantity; ++i) {
        Engine::GameObject* obj = pool.Make(newParent, nullptr, nullptr);
        if (!obj) continue;
        Engine::Ref<Engine::GameObject> ref = obj;
        obj->SetActive(false);
        if (ref && !obj->IsMarkedForDestroy()) pool.Queue(obj);
    }
}

// Takes an idle object out of circulation without activating it. It remains a member, so Despawn
// can queue it again.
bool ThePool::RemoveFromQueue(Engine::GameObject* obj) {
    if (!obj) return false;
    Pool* pool = MemberPool(obj);
    return pool && pool->Unqueue(obj);
}

int ThePool::GetStackCount(const Engine::Template* prefab) {
    if (!prefab) return 0;
    // Uses find rather than PoolOf, so asking about an unused template creates no pool. The count
    // includes queued objects that were destroyed but not yet discarded by Take.
    auto it = _pools().find(prefab->id);
    return it == _pools().end() ? 0 : it->second->QueuedCount();
}

// Forgets the pools without destroying their objects. Those objects are no longer members, so a
// later Despawn destroys them instead of queueing them.
void ThePool::ClearPool() {
    _pools().clear();
}

}  // namespace Vantix::Systems
