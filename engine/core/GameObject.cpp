/*
 * Implements scene objects and the parts of components that need their owner. Creation is passed
 * to World, which makes the object, while the object itself keeps its components and its transform
 * pointer in step. Changes to the component list are followed by World::StructureChanged and then
 * a more specific World call, so World hears of them only once the object's own fields are
 * consistent.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace Engine {

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return CreateInternal(std::move(name), parent, std::make_unique<Transform>());
}

GameObject* GameObject::CreateInternal(std::string name, Transform* parent,
                                       std::unique_ptr<Transform> transform) {
    return World::Get().NewObject(std::move(name), parent, std::move(transform));
}

// Walks World's object list in order and returns the first exact, case-sensitive match. The cost
// grows with the number of objects, and empty slots in the list are skipped.
GameObject* GameObject::Find(std::string_view name) {
    for (const auto& go : World::Get().Objects()) {
        if (go && go->IsAlive() && !go->IsMarkedForDestroy() && go->activeInHierarchy() && go->name == name)
            return go.get();
    }
    return nullptr;
}

Component* GameObject::AddComponentInternal(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner is set before World hears of the component, so anything World runs on it can
    // already reach its object.
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    World::StructureChanged();
    World::Get().ComponentAdded(raw);
    return raw;
}

// Swaps the transform for another kind without disturbing the hierarchy. The replacement takes
// over the old local pose, parent and children, overwriting whatever its constructor set.
Transform* GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    Transform* old = transform_;
    Transform* neu = replacement.get();
    neu->gameObject_ = this;
    neu->localPosition_ = old->localPosition_;
    neu->localRotation_ = old->localRotation_;
    neu->localScale_ = old->localScale_;
    neu->children_ = old->children_;
    neu->parent_ = old->parent_;
    for (Transform* c : neu->children_) c->parent_ = neu;
    // A root has no parent, so its siblings are the scene's root list. The slot is overwritten in
    // place to keep the order: {A, old, B} becomes {A, neu, B}.
    auto& siblings = neu->parent_ ? neu->parent_->children_ : World::Get().RootsOf(scene_);
    for (auto& s : siblings)
        if (s == old) s = neu;
    for (auto& c : components_) {
        if (c.get() == old) {
            // The old transform is marked dead first, so Refs to it read null before the
            // assignment below deletes it. Everything needed from it must be copied by then.
            // transform_ has to be one of components_, because only a match here takes ownership
            // of the replacement.
            old->MarkDead();
            c = std::move(replacement);
            break;
        }
    }
    transform_ = neu;
    World::StructureChanged();
    World::Get().TransformReplaced(neu);
    return neu;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // The effective state is saved before the switch changes, because World needs the old value to
    // tell whether anything really turned on or off.
    bool was = activeInHierarchy_;
    activeSelf_ = active;
    HierarchyActiveChanged(was);
}

void GameObject::HierarchyActiveChanged(bool wasActive) {
    World::Get().HierarchyActivation(this, wasActive);
}

// Only the scene_ pointers of this object and its descendants change here; the scenes' root lists
// are left to the caller.
void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (Transform* c : transform_->Children()) c->gameObject()->SetSceneRecursive(scene);
}

Component::~Component() = default;

// gameObject_ is assigned after the component's constructor has run, so a constructor has no owner
// to ask.
Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

std::string Component::GetName() const {
    return gameObject_ ? gameObject_->name : std::string();
}

}  // namespace Engine
