/*
 * Defines the object that owns a list of components, one of which is its transform. The templates
 * add components and look them up by scanning that list with dynamic_cast, so a lookup may name a
 * base class as well as the exact type. Lookups skip components marked for destroy, even while
 * these are still in the list. Searches through children go depth first, own object before
 * children, and leave out inactive branches unless asked; the search through parents ignores the
 * active state.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Engine {

class Scene;
class Template;

// A scene object: a name, a tag, a layer, an active switch, a transform and components.
// Objects are made with Create (into the scene whose hook is running, else the active scene)
// or by instantiating a template.
class GameObject final : public Object {
public:
    ~GameObject() override;

    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // Made with a transform of another kind (the UI's rect transform).
    template <typename TTransform>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr) {
        static_assert(std::is_base_of_v<Transform, TTransform>);
        return CreateInternal(std::move(name), parent, std::make_unique<TTransform>());
    }
    // Finds a live, active object by name in the loaded scenes.
    static GameObject* Find(std::string_view name);

    std::string GetName() const override { return name; }

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    // Set by Instantiate, and needed for copying: an object without a source template can't be
    // instantiated again.
    const Template* sourceTemplate() const { return template_; }
    void SetSourceTemplate(const Template* t) { template_ = t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Builds a T from the arguments, with the path chosen at compile time. A transform type
    // replaces the current transform instead of being added, so raw pointers to the previous one
    // must not be used afterwards. The casts back to T hold because both helpers return the very
    // object made here.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        if constexpr (std::is_base_of_v<Transform, T>) {
            return static_cast<T*>(ReplaceTransform(std::make_unique<T>(std::forward<Args>(args)...)));
        } else {
            return static_cast<T*>(AddComponentInternal(std::make_unique<T>(std::forward<Args>(args)...)));
        }
    }

    // Returns the first match in list order. If an A marked for destroy comes before a second,
    // unmarked A, GetComponent<A> gives the second.
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsMarkedForDestroy()) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsMarkedForDestroy()) out.push_back(t);
        return out;
    }
    // Stops at the first match. An inactive object ends the search for its whole branch, since its
    // children are never visited. With includeInactive the active state is ignored at each level.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* c : transform_->Children())
            if (T* t = c->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // Starts at this object, so a component of its own wins over one on an ancestor.
    template <typename T>
    T* GetComponentInParent() const {
        for (Transform* t = transform_; t; t = t->parent())
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }

    // This is the live list, including components marked for destroy. Adding a component may
    // reallocate it, so don't add to this object while iterating.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    bool CompareTag(std::string_view t) const { return tag == t; }

private:
    friend class World;
    friend class Transform;
    friend class Resources;
    // Private, so that objects come from World, a friend, and are entered in its list.
    GameObject() = default;
    static GameObject* CreateInternal(std::string name, Transform* parent,
                                      std::unique_ptr<Transform> transform);
    Component* AddComponentInternal(std::unique_ptr<Component> component);
    Transform* ReplaceTransform(std::unique_ptr<Transform> replacement);
    void HierarchyActiveChanged(bool wasActive);
    void SetSceneRecursive(Scene* scene);
    // Appends to one shared vector through the whole recursion instead of joining a result per
    // level. Parents' components come before those of their children.
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsMarkedForDestroy()) out.push_back(t);
        for (Transform* c : transform_->Children())
            c->gameObject()->CollectInChildren<T>(out, includeInactive);
    }

    std::vector<std::unique_ptr<Component>> components_;
    // Points into components_, which owns the transform; it must never be deleted through this
    // pointer.
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    const Template* template_ = nullptr;
    // activeSelf_ is the object's own switch, while activeInHierarchy_ is the effective state that
    // Find and the child searches test.
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    size_t worldIndex_ = 0;
};

// Defined here rather than with Component because the body needs the complete GameObject type.
template <typename T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace Engine
