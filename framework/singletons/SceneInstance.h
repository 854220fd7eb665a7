#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// The static Instance of a scene component that must come from a scene and is never created on
// demand (the sound manager, the play controllers, the eraser...). Call Claim or Replace from the
// component's Awake; expose Get as its static Instance:
//     static SoundManager* Instance() { return SceneInstance<SoundManager>::Get(); }
//     void Awake() override { if (!SceneInstance<SoundManager>::Claim(this, true)) return; ... }
template <typename T>
class SceneInstance {
public:
    // The live instance, or null (never stored, or destroyed).
    static T* Get() {
        T* t = instance_.Get();
        return t && !t->IsMarkedForDestroy() ? t : nullptr;
    }

    // The first live instance stays: a later copy destroys its own scene object and gets false.
    static bool Claim(T* self, bool keepAcrossLoads = false) {
        T* current = Get();
        if (current && current != self) {
            Engine::Object::Destroy(self->gameObject());
            return false;
        }
        instance_ = self;
        if (keepAcrossLoads) Engine::Object::DontDestroyOnLoad(self->gameObject());
        return true;
    }

    // Each new component simply takes over (toast, message popup).
    static void Replace(T* self) { instance_ = self; }

private:
    static inline Engine::Ref<T> instance_;
};
