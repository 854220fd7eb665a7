/*
 * Copies scene objects by instantiating their source template again, then placing the result under
 * a parent. The overloads reduce their arguments to a parent transform and a source object, and
 * mostly meet in CopyUnder, which runs Copy and then Adopt. The overloads for a plain engine
 * object also map the result back to the kind of thing passed in. A null source, or one without a
 * template, comes out as null. ChangeLayer is separate and walks a tree recursively.
 */
#include "framework/utils/SceneObjectExtensions.h"

#include "engine/base/Log.h"
#include "engine/core/Resources.h"

namespace {

struct Placement {
    Engine::Vector3 position;
    Engine::Quaternion rotation;
};

Placement WorldPlacement(const Engine::Transform* t) {
    return t ? Placement{t->position(), t->rotation()}
             : Placement{Engine::Vector3::Zero(), Engine::Quaternion::Identity()};
}

// The new object is built from the template, not from the source's present state, so changes made
// to the source since it was created are not copied here.
Engine::GameObject* Copy(const Engine::GameObject* source, Placement at) {
    if (!source) return nullptr;
    if (!source->sourceTemplate()) {
        Engine::Debug::LogError(Engine::Format(
            "SceneObjectExtensions: '{0}' was not made from a template and cannot be copied", source->name));
        return nullptr;
    }
    return Engine::Instantiate(source->sourceTemplate(), at.position, at.rotation);
}

// Puts the copy under the parent, keeping its world placement, then gives it the source's local
// scale and position there.
void Adopt(Engine::GameObject* copy, Engine::Transform* parent, const Engine::Transform* source) {
    // Parenting comes first because keeping the world placement recomputes the local values, which
    // would overwrite a scale or position set earlier. Rotation is not set here, so the copy keeps
    // the world rotation it was made with.
    copy->transform()->SetParent(parent, true);
    copy->transform()->SetLocalScale(source->localScale());
    copy->transform()->SetLocalPosition(source->localPosition());
}

// With a parent, the copy starts with the parent's world rotation and the source's own rotation is
// not carried over. Without one, it starts at the source's world placement.
Engine::GameObject* CopyUnder(Engine::Transform* parent, const Engine::GameObject* source) {
    if (!source) return nullptr;
    Engine::GameObject* copy =
        Copy(source, parent ? WorldPlacement(parent) : WorldPlacement(source->transform()));
    if (copy) Adopt(copy, parent, source->transform());
    return copy;
}

}  // namespace

Engine::Transform* SceneObjectExtensions::InstantiateAsChild(Engine::Transform* parent,
                                                             const Engine::Transform* source) {
    Engine::GameObject* copy = CopyUnder(parent, source ? source->gameObject() : nullptr);
    return copy ? copy->transform() : nullptr;
}

Engine::Transform* SceneObjectExtensions::InstantiateAsChild(Engine::GameObject* parent,
                                                             const Engine::Transform* source) {
    return InstantiateAsChild(parent ? parent->transform() : nullptr, source);
}

Engine::GameObject* SceneObjectExtensions::InstantiateAsChild(Engine::Transform* parent,
                                                              const Engine::GameObject* source) {
    return CopyUnder(parent, source);
}

Engine::GameObject* SceneObjectExtensions::InstantiateAsChild(Engine::GameObject* parent,
                                                              const Engine::GameObject* source) {
    return CopyUnder(parent ? parent->transform() : nullptr, source);
}

Engine::GameObject* SceneObjectExtensions::CopyComponentObject(Engine::Transform* parent,
                                                               const Engine::Component* source) {
    return source ? CopyUnder(parent, source->gameObject()) : nullptr;
}

// Tests the concrete kinds before the general one: a transform must be caught before the component
// branch. A null source fails every cast and gives null.
Engine::Object* SceneObjectExtensions::InstantiateAsChild(Engine::Transform* parent,
                                                          const Engine::Object* source) {
    if (auto* go = dynamic_cast<const Engine::GameObject*>(source)) return CopyUnder(parent, go);
    if (auto* t = dynamic_cast<const Engine::Transform*>(source)) return InstantiateAsChild(parent, t);
    if (auto* c = dynamic_cast<const Engine::Component*>(source)) {
        Engine::GameObject* copy = CopyUnder(parent, c->gameObject());
        if (!copy) return nullptr;
        // The component at the same place on the copy.
        const auto& from = c->gameObject()->Components();
        // Matches by index, so the right one is found even when an object holds several components
        // of one type. The copy's size is checked too, because a component added to the source
        // after its creation may have no counterpart on the copy.
        for (size_t i = 0; i < from.size() && i < copy->Components().size(); ++i)
            if (from[i].get() == c) return copy->Components()[i].get();
        return nullptr;
    }
    return nullptr;
}

Engine::Object* SceneObjectExtensions::InstantiateAsChild(Engine::GameObject* parent,
                                                          const Engine::Object* source) {
    Engine::Transform* parentTransform = parent ? parent->transform() : nullptr;
    const Engine::GameObject* go = dynamic_cast<const Engine::GameObject*>(source);
    // A transform is a component as well, so this cast covers both and yields the object that owns
    // them.
    if (!go) {
        if (auto* c = dynamic_cast<const Engine::Component*>(source)) go = c->gameObject();
    }
    if (!go) return nullptr;
    // This form keeps the source's own world placement (rotation included) until it is parented.
    Engine::GameObject* copy = Copy(go, WorldPlacement(go->transform()));
    if (!copy) return nullptr;
    Adopt(copy, parentTransform, go->transform());
    // Returns the counterpart of what was passed: the object, its transform, or the component at
    // the same index.
    if (dynamic_cast<const Engine::GameObject*>(source)) return copy;
    if (dynamic_cast<const Engine::Transform*>(source)) return copy->transform();
    const auto& from = go->Components();
    for (size_t i = 0; i < from.size() && i < copy->Components().size(); ++i)
        if (from[i].get() == source) return copy->Components()[i].get();
    return nullptr;
}

// Sets the object itself first, then recurses through its children; a null object is ignored.
void SceneObjectExtensions::ChangeLayer(Engine::GameObject* obj, int layer) {
    if (!obj) return;
    obj->layer = layer;
    for (Engine::Transform* child : obj->transform()->Children()) ChangeLayer(child->gameObject(), layer);
}
