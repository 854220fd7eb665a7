/*
 * Stores placement as local position, rotation and scale, and works out world values by walking
 * the parent chain on each call, with nothing cached. The world setters convert into the parent's
 * space and then use the local setters, which report the change. Tree edits pass through
 * DetachFromParent and AttachTo, which keep parent_, the parent's children_ and, for parentless
 * transforms, the scene's root list in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {

Transform::~Transform() = default;

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition(), localRotation(), localScale());
    return parent() ? parent()->localToWorldMatrix() * local : local;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = localRotation_ * Vector3::Scale(localScale_, local) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint from the root downwards: translation, then rotation, then scale. With no
// parent or rotation, position 10 and scale 2, local 3 maps to 16 and back as (16 - 10) / 2 = 3.
// An axis scaled to zero yields 0 instead of a division by zero.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = localRotation_.Inverse() * (p - localPosition_);
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {safeDiv(p.x, localScale_.x), safeDiv(p.y, localScale_.y), safeDiv(p.z, localScale_.z)};
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
    SetLocalRotation(parent_ ? parent_->rotation().Inverse() * q : q);
}

// Multiplies scales axis by axis and ignores rotation, so it is only approximate under a rotated,
// unevenly scaled parent.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>& list =
        parent_ ? parent_->children_ : World::Get().RootsOf(gameObject()->scene());
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& list =
        parent_ ? parent_->children_ : World::Get().RootsOf(gameObject()->scene());
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    World::StructureChanged();
    list.erase(it);
    // The index counts positions after removal: moving A to 1 in [A, B, C] leaves [B, C] and gives
    // [B, A, C]. Negative or too large means last.
    if (index < 0 || index > static_cast<int>(list.size())) index = static_cast<int>(list.size());
    list.insert(list.begin() + index, this);
    Changed();
}

// Takes the first child with a matching name at each step and does not back up to try a sibling of
// the same name. An empty path returns this transform, and a missing step returns null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_) {
            if (c->gameObject()->name == part) {
                next = c;
                break;
            }
        }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

void Transform::DetachFromParent() {
    LayoutChanged();
    World::StructureChanged();
    if (parent_) {
        auto& list = parent_->children_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        parent_ = nullptr;
    } else {
        // RemoveRoot looks up the list through the object's current scene, so detaching has to
        // come before any scene change.
        World::Get().RemoveRoot(this);
    }
}

void Transform::AttachTo(Transform* newParent, int index) {
    LayoutChanged();
    World::StructureChanged();
    if (newParent) {
        parent_ = newParent;
        auto& list = newParent->children_;
        if (index < 0 || index > static_cast<int>(list.size()))
            list.push_back(this);
        else
            list.insert(list.begin() + index, this);
    } else {
        World::Get().AddRoot(this, gameObject()->scene());
    }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // World values and activity are read before detaching, because afterwards the old parent chain
    // no longer contributes to them.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    bool wasActive = gameObject()->activeInHierarchy();
    DetachFromParent();
    if (newParent) gameObject()->SetSceneRecursive(newParent->gameObject()->scene());
    AttachTo(newParent, -1);
    // The fields are written directly so that Changed runs once, after the whole move. A world
    // scale of 6 under a parent scale of 3 becomes a local scale of 2.
    if (worldPositionStays) {
        localPosition_ = newParent ? newParent->InverseTransformPoint(wp) : wp;
        localRotation_ = newParent ? newParent->rotation().Inverse() * wr : wr;
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::One();
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
        localScale_ = {safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)};
    }
    Changed();
    gameObject()->HierarchyActiveChanged(wasActive);
}

}  // namespace Engine
