#pragma once

#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "framework/boxes/FeatureBox.h"

namespace Vantix {

// One box per type, keyed by the type's short name, so any code can open, find or close "the"
// home screen, play screen and so on. A closed box is reopened in place (same object, fields and
// registrations); a box destroyed with its scene is replaced by a new one on the next opening.
// Main thread only.
class ScreenManager {
public:
    // Null when the box type's template is missing; nothing is registered then.
    template <typename T>
    static T* OpenScreen() {
        std::string key = Features::ShortTypeName<T>();
        auto& dict = screenDict();
        if (auto it = dict.find(key); it != dict.end()) {
            if (T* box = Live<T>(it->second)) {
                Engine::GameObject* go = box->gameObject();
                if (!go->activeSelf()) {
                    // Out of the queue first, so that nothing spawned while it opens can take it.
                    Systems::ThePool::RemoveFromQueue(go);
                    go->SetActive(true);
                }
                return box;
            }
            dict.erase(it);
        }
        T* made = Features::FeatureBox<T>::Create();
        if (made) dict[key] = made;
        return made;
    }

    template <typename T>
    static T* OpenScreen(Engine::Ref<Engine::Camera> camera) {
        T* box = OpenScreen<T>();
        if (box) box->SetCamera(camera);
        return box;
    }

    // The registered live box, open or closed; never creates one.
    template <typename T>
    static T* GetScreen() {
        auto& dict = screenDict();
        auto it = dict.find(Features::ShortTypeName<T>());
        return it == dict.end() ? nullptr : Live<T>(it->second);
    }

    template <typename T>
    static void CloseScreen() {
        if (T* box = GetScreen<T>()) box->Close();
    }

private:
    template <typename T>
    static T* Live(const Engine::Ref<Features::FeatureBox<>>& entry) {
        Features::FeatureBox<>* box = entry.Get();
        if (!box || box->IsMarkedForDestroy() || box->gameObject()->IsMarkedForDestroy()) return nullptr;
        return dynamic_cast<T*>(box);
    }

    static std::map<std::string, Engine::Ref<Features::FeatureBox<>>>& screenDict();
};

}  // namespace Vantix
