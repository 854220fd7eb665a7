/*
 * Computes a UI element's rectangle and keeps its anchored position and the transform's local
 * position in step. Sizes flow down: rect() asks ParentRect(), which asks the parent's rect(),
 * until a root size or a parent that is no rect transform ends the chain. Setters for anchors,
 * pivot and size store their field and then call SyncLocalPosition, while OnTransformChanged goes
 * the other way; syncing_ keeps the two from feeding each other.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace Engine {

UIRect RectTransform::ParentRect() const {
    if (hasRootSize_) return {0, 0, rootSize_.x, rootSize_.y};
    if (auto* p = RectTransform::Of(parent())) return p->rect();
    // Without a rect parent the anchors have nothing to scale, so the size is sizeDelta_ alone.
    return {0, 0, 0, 0};
}

// The point anchored_ is measured from: the pivot's share of the way between the anchors. With a
// parent rect at x -200 and 400 wide, anchors 0.25 and 0.75 lie at -100 and 100, and a pivot of
// 0.5 gives 0.
Vector2 RectTransform::AnchorReference() const {
    UIRect pr = hasRootSize_ ? UIRect{} : ParentRect();
    Vector2 amin{pr.x + pr.width * anchorMin_.x, pr.y + pr.height * anchorMin_.y};
    Vector2 amax{pr.x + pr.width * anchorMax_.x, pr.y + pr.height * anchorMax_.y};
    return {amin.x + (amax.x - amin.x) * pivot_.x, amin.y + (amax.y - amin.y) * pivot_.y};
}

UIRect RectTransform::rect() const {
    Vector2 size = sizeDelta_;
    if (hasRootSize_) {
        size = rootSize_;
    } else {
        // sizeDelta_ adds to the span between the anchors: in a parent 400 wide, anchors 0 and 1
        // with a delta of -20 give 380, and a pivot of 0.5 then puts x at -190.
        UIRect pr = ParentRect();
        size.x += pr.width * (anchorMax_.x - anchorMin_.x);
        size.y += pr.height * (anchorMax_.y - anchorMin_.y);
    }
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SyncLocalPosition() {
    if (hasRootSize_) return;
    Vector2 ref = AnchorReference();
    Vector3 lp = localPosition();
    Vector3 want{ref.x + anchored_.x, ref.y + anchored_.y, lp.z};
    if (want == lp) return;
    syncing_ = true;
    SetLocalPosition(want);
    syncing_ = false;
}

void RectTransform::OnTransformChanged() {
    if (syncing_ || hasRootSize_) return;
    // Someone moved the local position directly (a tween, a layout): follow it.
    Vector2 ref = AnchorReference();
    Vector3 lp = localPosition();
    anchored_ = {lp.x - ref.x, lp.y - ref.y};
}

void RectTransform::SetAnchorMin(Vector2 v) {
    if (v != anchorMin_) LayoutChanged();
    anchorMin_ = v;
    SyncLocalPosition();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    if (v != anchorMax_) LayoutChanged();
    anchorMax_ = v;
    SyncLocalPosition();
}
void RectTransform::SetAnchors(Vector2 mn, Vector2 mx) {
    if (mn != anchorMin_ || mx != anchorMax_) LayoutChanged();
    anchorMin_ = mn;
    anchorMax_ = mx;
    SyncLocalPosition();
}
void RectTransform::SetPivot(Vector2 v) {
    if (v != pivot_) LayoutChanged();
    pivot_ = v;
    SyncLocalPosition();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    anchored_ = v;
    SyncLocalPosition();
}
void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    anchored_ = {v.x, v.y};
    Vector3 lp = localPosition();
    // This writes z with the old x and y; unguarded, OnTransformChanged would set anchored_ back
    // from them and lose the new value.
    syncing_ = true;
    SetLocalPosition({lp.x, lp.y, v.z});
    syncing_ = false;
    SyncLocalPosition();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (v != sizeDelta_) LayoutChanged();
    sizeDelta_ = v;
    SyncLocalPosition();
}

Vector2 RectTransform::offsetMin() const {
    return {anchored_.x - sizeDelta_.x * pivot_.x, anchored_.y - sizeDelta_.y * pivot_.y};
}
Vector2 RectTransform::offsetMax() const {
    return {anchored_.x + sizeDelta_.x * (1 - pivot_.x), anchored_.y + sizeDelta_.y * (1 - pivot_.y)};
}
void RectTransform::SetOffsetMin(Vector2 v) {
    LayoutChanged();
    Vector2 off = v - offsetMin();
    sizeDelta_ = sizeDelta_ - off;
    anchored_ = anchored_ + Vector2{off.x * (1 - pivot_.x), off.y * (1 - pivot_.y)};
    SyncLocalPosition();
}
void RectTransform::SetOffsetMax(Vector2 v) {
    LayoutChanged();
    Vector2 off = v - offsetMax();
    sizeDelta_ = sizeDelta_ + off;
    anchored_ = anchored_ + Vector2{off.x * pivot_.x, off.y * pivot_.y};
    SyncLocalPosition();
}
void RectTransform::Stretch() {
    LayoutChanged();
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    anchored_ = {0, 0};
    SyncLocalPosition();
}
// Solves rect() for sizeDelta_: 300 wanted in a parent 400 wide with anchors 0 and 1 stores -100.
void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
    LayoutChanged();
    UIRect pr = ParentRect();
    if (horizontal)
        sizeDelta_.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
    SyncLocalPosition();
}

void RectTransform::SetRootSize(Vector2 size) {
    // The flag is tested too, because ClearRootSize leaves the old rootSize_ in place and setting
    // the same size again must take effect.
    if (hasRootSize_ && rootSize_ == size) return;
    LayoutChanged();
    hasRootSize_ = true;
    rootSize_ = size;
}

void RectTransform::ClearRootSize() {
    LayoutChanged();
    hasRootSize_ = false;
    SyncLocalPosition();
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    UIRect r = rect();
    out[0] = TransformPoint({r.x, r.y, 0});
    out[1] = TransformPoint({r.x, r.y + r.height, 0});
    out[2] = TransformPoint({r.x + r.width, r.y + r.height, 0});
    out[3] = TransformPoint({r.x + r.width, r.y, 0});
}

}  // namespace Engine
