#pragma once

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/core/Transform.h"

namespace Engine {

struct UIRect {
    float x = 0, y = 0, width = 0, height = 0;
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 size() const { return {width, height}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

// A UI element's placement: anchors in the parent's rectangle, a pivot, an anchored position and
// a size delta. The anchored position is the truth; the local position follows it whenever the
// parent's rectangle changes, and setting the local position moves the anchored position.
class RectTransform : public Transform {
public:
    RectTransform() {
        isRect_ = true;
        LayoutChanged();
    }
    // `t` as a rect transform, or null: the cheap form of a dynamic_cast.
    static RectTransform* Of(Transform* t) {
        return t && t->IsRect() ? static_cast<RectTransform*>(t) : nullptr;
    }
    static const RectTransform* Of(const Transform* t) {
        return t && t->IsRect() ? static_cast<const RectTransform*>(t) : nullptr;
    }
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchored_; }
    Vector3 anchoredPosition3D() const { return {anchored_.x, anchored_.y, localPosition().z}; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetAnchoredPosition3D(Vector3 v);
    void SetSizeDelta(Vector2 v);
    // Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Fills the parent: anchors 0..1, no offsets.
    void Stretch();
    void SetSizeWithCurrentAnchors(bool horizontal, float size);

    // The rectangle in local space (the pivot at the origin).
    UIRect rect() const;
    // The parent's rectangle in the parent's local space (the canvas size at a root).
    UIRect ParentRect() const;
    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vector3 out[4]) const;

    // Re-places the local position from the anchored position (the parent's rectangle changed).
    void SyncLocalPosition();

    // For a canvas's own rectangle: a fixed size that does not come from a parent.
    void SetRootSize(Vector2 size);
    bool HasRootSize() const { return hasRootSize_; }
    // The canvas went under another canvas: its rectangle comes from its anchors again.
    void ClearRootSize();

protected:
    void OnTransformChanged() override;

private:
    Vector2 AnchorReference() const;
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchored_{0, 0};
    Vector2 sizeDelta_{100, 100};
    Vector2 rootSize_{0, 0};
    bool hasRootSize_ = false;
    bool syncing_ = false;
};

}  // namespace Engine
