#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

// Copies under a parent and layer changes through a whole tree. Only objects made from a
// template can be copied (the copy builds that template again); anything else gives null.
class SceneObjectExtensions {
public:
    // The copy is made at the parent's world placement, then keeps the source's local scale and
    // local position under the parent.
    static Engine::Transform* InstantiateAsChild(Engine::Transform* parent, const Engine::Transform* source);
    static Engine::Transform* InstantiateAsChild(Engine::GameObject* parent, const Engine::Transform* source);
    static Engine::GameObject* InstantiateAsChild(Engine::Transform* parent,
                                                  const Engine::GameObject* source);
    static Engine::GameObject* InstantiateAsChild(Engine::GameObject* parent,
                                                  const Engine::GameObject* source);
    // The copy's component of the source's type.
    template <typename T>
    requires(std::is_base_of_v<Engine::Component, T> &&
             !std::is_base_of_v<Engine::Transform, T>) static T* InstantiateAsChild(Engine::Transform* parent,
                                                                                    const T* source) {
        Engine::GameObject* copy = CopyComponentObject(parent, source);
        return copy ? copy->GetComponent<T>() : nullptr;
    }
    template <typename T>
    requires(
        std::is_base_of_v<Engine::Component, T> &&
        !std::is_base_of_v<Engine::Transform, T>) static T* InstantiateAsChild(Engine::GameObject* parent,
                                                                               const T* source) {
        return InstantiateAsChild(parent ? parent->transform() : nullptr, source);
    }
    // Any engine object: a scene object, a component or a transform. With a scene-object parent
    // the copy keeps the source's own world rotation.
    static Engine::Object* InstantiateAsChild(Engine::Transform* parent, const Engine::Object* source);
    static Engine::Object* InstantiateAsChild(Engine::GameObject* parent, const Engine::Object* source);

    // Sets the layer of the object and of every descendant, active or not.
    static void ChangeLayer(Engine::GameObject* obj, int layer);

private:
    static Engine::GameObject* CopyComponentObject(Engine::Transform* parent,
                                                   const Engine::Component* source);
};
