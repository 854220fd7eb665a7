#pragma once

#include <mutex>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "framework/singletons/TypeName.h"

// A manager with one instance per run: found in the loaded scenes or created on first access,
// kept across scene loads, initialised once through OnInit. T is the concrete manager:
//     class AdManager : public Singleton<AdManager> { void OnInit() override; };
// The created object is named "<full type name> (Singleton)" (see TypeName). Subclasses put their
// set-up in OnInit; one that overrides Awake calls Singleton<T>::Awake() first and stops when its
// object was marked for destruction (it was a second copy).
template <typename T>
class Singleton : public Engine::Behaviour {
public:
    // Never null after it returns. The first access must come from the main thread.
    static T* Instance() {
        std::lock_guard lock(m_Lock);
        if (!Live()) {
            if (T* found = Engine::World::Get().FindObjectOfType<T>()) m_Instance = found;
        }
        if (!Live()) {
            Engine::GameObject* go = Engine::GameObject::Create(FullTypeName<T>() + " (Singleton)");
            T* made = go->AddComponent<T>();
            if (!Live()) m_Instance = made;
            Engine::Object::DontDestroyOnLoad(go);
        }
        // Found in a scene before its creation hook ran, or created while hooks wait (inside a
        // template builder): it is still initialised once, before any caller uses it.
        T* instance = m_Instance.Get();
        static_cast<Singleton<T>*>(instance)->Adopt();
        return instance;
    }

    static bool HasInstance() {
        std::lock_guard lock(m_Lock);
        return Live();
    }

    void Awake() override {
        std::lock_guard lock(m_Lock);
        T* self = static_cast<T*>(this);
        if (!Live()) {
            m_Instance = self;
            Adopt();
        } else if (m_Instance.Get() != self) {
            Engine::Object::Destroy(gameObject());
        } else {
            Adopt();
        }
    }

    virtual void OnInit() {}

    bool IsInitialised() const { return initialised_; }

protected:
    Singleton() = default;

private:
    static bool Live() {
        T* t = m_Instance.Get();
        return t && !t->IsMarkedForDestroy();
    }

    void Adopt() {
        if (initialised_) return;
        if (!Live()) m_Instance = static_cast<T*>(this);
        initialised_ = true;
        Engine::Object::DontDestroyOnLoad(gameObject());
        OnInit();
    }

    // Re-entrant, so OnInit may read Instance of its own type.
    static inline std::recursive_mutex m_Lock;
    static inline Engine::Ref<T> m_Instance;
    bool initialised_ = false;
};
