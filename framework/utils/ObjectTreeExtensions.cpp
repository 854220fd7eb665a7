/*
 * Destroys the direct children of an object, either deferred or at once. Both methods ignore a
 * null object and work from a copied list, so destruction can't disturb the loop.
 */
#include "framework/utils/ObjectTreeExtensions.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

void ObjectTreeExtensions::DestroyChildren(Engine::GameObject* obj) {
    if (!obj) return;
    std::vector<Engine::Transform*> children = obj->transform()->Children();
    for (Engine::Transform* child : children) Engine::Object::Destroy(child->gameObject());
}

void ObjectTreeExtensions::DestroyChildrenImmediate(Engine::GameObject* obj) {
    if (!obj) return;
    // A child's destroy hook may destroy its siblings too.
    std::vector<Engine::Ref<Engine::GameObject>> children;
    // Refs rather than raw pointers, so that a child already destroyed by a sibling's hook tests
    // false below and is skipped.
    for (Engine::Transform* child : obj->transform()->Children()) children.emplace_back(child->gameObject());
    for (auto& child : children)
        if (child) Engine::Object::DestroyImmediate(child.Get());
}
