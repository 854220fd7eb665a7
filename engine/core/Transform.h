#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Matrix4x4.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/core/Component.h"

namespace Engine {

// Placement of a scene object and its place in the object tree. Children are ordered; the
// sibling index is the draw and hit order among siblings for UI.
class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        Changed();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) {
        localRotation_ = q;
        Changed();
    }
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        Changed();
    }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    // Composed down the parent chain; maps points as TransformPoint does.
    Matrix4x4 localToWorldMatrix() const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }

    Transform* parent() const { return parent_; }
    // Keeps the world placement when worldPositionStays, else keeps the local values.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root() const;
    bool IsChildOf(const Transform* other) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    // Path of child names separated by '/', relative to this transform.
    Transform* Find(std::string_view path) const;

    // Bumped on every change of this transform; cheap change detection for caches.
    unsigned Version() const { return version_; }
    // True for the UI's rect transforms, so that layout passes tell them apart without a cast.
    bool IsRect() const { return isRect_; }
    // Bumped whenever a UI rectangle can have changed: a rect transform's size, anchors or pivot,
    // or the tree itself. Layout passes that see the same number again have nothing to place.
    static unsigned LayoutGeneration() { return layoutGeneration_; }
    static void LayoutChanged() { ++layoutGeneration_; }

protected:
    bool isRect_ = false;
    virtual void OnTransformChanged() {}
    void Changed() {
        ++version_;
        OnTransformChanged();
    }

private:
    friend class GameObject;
    friend class World;
    void DetachFromParent();
    void AttachTo(Transform* newParent, int index);

    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    unsigned version_ = 0;
    static inline unsigned layoutGeneration_ = 0;
};

}  // namespace Engine
