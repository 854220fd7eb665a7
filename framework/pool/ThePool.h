#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace Vantix::Systems {

// One pool of reusable instances per template, made on the template's first spawn. A despawned
// instance is deactivated and queued; a spawn reuses the queue's first live, inactive member
// before it makes a new one named "<template name> (<n>)". The template's name is the last part
// of its resource path. Main thread only.
class ThePool {
public:
    static constexpr int DEFAULT_POOL_SIZE = 3;

    static Engine::GameObject* Spawn(const Engine::Template* prefab, Engine::Vector3 position,
                                     Engine::Quaternion rotation);
    static Engine::GameObject* Spawn(const Engine::Template* prefab, std::string_view tag,
                                     Engine::Vector3 position, Engine::Quaternion rotation);
    // The parent is set after placement; the world position stays.
    static Engine::GameObject* Spawn(const Engine::Template* prefab, Engine::Transform* parent,
                                     Engine::Vector3 position, Engine::Quaternion rotation);
    static Engine::GameObject* Spawn(const Engine::Template* prefab);

    // The same for a template whose root carries a T: returns that component of the instance.
    template <typename T>
    static T* Spawn(const Engine::Template* prefab) {
        return ComponentOf<T>(Spawn(prefab));
    }
    template <typename T>
    static T* Spawn(const Engine::Template* prefab, Engine::Vector3 position, Engine::Quaternion rotation) {
        return ComponentOf<T>(Spawn(prefab, position, rotation));
    }
    template <typename T>
    static T* Spawn(const Engine::Template* prefab, std::string_view tag, Engine::Vector3 position,
                    Engine::Quaternion rotation) {
        return ComponentOf<T>(Spawn(prefab, tag, position, rotation));
    }
    template <typename T>
    static T* Spawn(const Engine::Template* prefab, Engine::Transform* parent, Engine::Vector3 position,
                    Engine::Quaternion rotation) {
        return ComponentOf<T>(Spawn(prefab, parent, position, rotation));
    }

    // Deactivates and queues a member (once); an object no pool made is destroyed after a log line.
    static void Despawn(Engine::GameObject* obj);
    static void Despawn(Engine::GameObject* obj, Engine::Transform* parent);

    static std::vector<Engine::GameObject*> Preload(const Engine::Template* prefab, int quantity,
                                                    Engine::Transform* newParent = nullptr);
    static void PoolPreLoad(const Engine::Template* prefab, int quantity,
                            Engine::Transform* newParent = nullptr);

    // For whoever reactivates a member in place without spawning it (the screen registry
    // reopening a closed screen): takes it out of its pool's queue so that no spawn hands it out
    // while it is in use. False when it was not queued.
    static bool RemoveFromQueue(Engine::GameObject* obj);

    static int GetStackCount(const Engine::Template* prefab);
    // Forgets every pool; the instances themselves stay.
    static void ClearPool();

private:
    template <typename T>
    static T* ComponentOf(Engine::GameObject* go) {
        return go ? go->GetComponent<T>() : nullptr;
    }
};

}  // namespace Vantix::Systems
