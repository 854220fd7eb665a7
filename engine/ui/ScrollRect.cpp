/*
 * Moves a content rectangle within a viewport by drag and glide. OnDrag turns pointer travel into
 * viewport-local deltas and passes them to MoveContent, which applies them and pulls the content
 * back to the edges; the distance that really resulted adds up in moved_. LateUpdate turns that
 * sum into velocity_ while the pointer is held, and after OnEndDrag spends the velocity as a
 * decaying glide through the same MoveContent.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICamera.h"

namespace Engine {

void ScrollRect::SetContent(RectTransform* content) {
    content_ = content;
    velocity_ = {};
    moved_ = {};
}

bool ScrollRect::Spans(int axis, Span& view, Span& body) const {
    RectTransform* vp = viewport.Get();
    RectTransform* ct = content_.Get();
    if (!vp || !ct) return false;
    UIRect v = vp->rect();
    view = axis == 1 ? Span{v.y, v.y + v.height} : Span{v.x, v.x + v.width};
    Vector3 corners[4];
    ct->GetWorldCorners(corners);
    // Starts inside out so that the first corner sets both ends; all four corners are read since
    // rotation can change which one is lowest.
    body = {1e30f, -1e30f};
    for (const Vector3& c : corners) {
        Vector3 l = vp->InverseTransformPoint(c);
        float p = axis == 1 ? l.y : l.x;
        body.min = std::min(body.min, p);
        body.max = std::max(body.max, p);
    }
    return true;
}

// The share of the overflow hidden below the view: with the view from 0 to 100 and the body from
// -50 to 250, 50 of 200 is hidden, giving 0.25.
float ScrollRect::verticalNormalizedPosition() const {
    Span view, body;
    if (!Spans(1, view, body)) return 1;
    float overflow = (body.max - body.min) - (view.max - view.min);
    if (overflow <= 0.001f) return view.min > body.min ? 1.0f : (body.max <= view.max + 0.001f ? 1.0f : 0.0f);
    return (view.min - body.min) / overflow;
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    Span view, body;
    if (!Spans(1, view, body)) return;
    value = std::clamp(value, 0.0f, 1.0f);
    float overflow = std::max(0.0f, (body.max - body.min) - (view.max - view.min));
    // Content that fits stands at the top.
    float wantMin = overflow > 0 ? view.min - value * overflow : view.max - (body.max - body.min);
    RectTransform* ct = content_.Get();
    Vector2 at = ct->anchoredPosition();
    // Shifting by the difference works from wherever the content stands now, whatever its anchors
    // and pivot.
    ct->SetAnchoredPosition({at.x, at.y + (wantMin - body.min)});
    velocity_ = {};
}

Vector2 ScrollRect::MoveContent(Vector2 delta) {
    RectTransform* ct = content_.Get();
    if (!ct) return {};
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    Vector2 before = ct->anchoredPosition();
    ct->SetAnchoredPosition(before + delta);
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        Span view, body;
        if (!Spans(axis, view, body)) break;
        float fix = 0;
        if (body.max - body.min <= view.max - view.min) {
            // Shorter than the view: pinned to its start (top, or left).
            fix = axis == 1 ? view.max - body.max : view.min - body.min;
        } else if (body.min > view.min) {
            // A gap has opened below the content, or left of it, so it goes back until the edges
            // meet: body.min at 20 with view.min at 0 gives -20.
            fix = view.min - body.min;
        } else if (body.max < view.max) {
            fix = view.max - body.max;
        }
        if (std::fabs(fix) > 1e-4f) {
            Vector2 at = ct->anchoredPosition();
            ct->SetAnchoredPosition(axis == 1 ? Vector2{at.x, at.y + fix} : Vector2{at.x + fix, at.y});
        }
    }
    // Measured after the clamping, so a caller at an edge sees less than the delta it asked for.
    return ct->anchoredPosition() - before;
}

bool ScrollRect::PointerLocal(Vector2 screen, Vector2& local) const {
    RectTransform* vp = viewport.Get();
    if (!vp) return false;
    Canvas* root = nullptr;
    for (Transform* t = vp; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) root = c;
    // Stays in pixels for an overlay canvas or when there is no valid camera.
    Vector3 world{screen.x, screen.y, 0};
    if (root && root->renderMode != RenderMode::ScreenSpaceOverlay &&
        UICamera::Valid(root->worldCamera.Get()))
        world = UICamera::ScreenToWorld(root->worldCamera.Get(), screen, root->transform()->position().z);
    Vector3 l = vp->InverseTransformPoint(world);
    local = {l.x, l.y};
    return true;
}

void ScrollRect::OnPointerDown(PointerEventData&) {
    // A touch stops the glide, as a finger on a moving list does.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    // Only a press so far: dragging_ waits for OnDrag to pass the threshold.
    pressed_ = true;
    dragging_ = false;
    velocity_ = {};
    moved_ = {};
    PointerLocal(e.position, lastLocal_);
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!pressed_) return;
    if (!dragging_) {
        Vector2 travel = e.position - e.pressPosition;
        float along = vertical && !horizontal
                          ? std::fabs(travel.y)
                          : (horizontal && !vertical ? std::fabs(travel.x) : travel.Magnitude());
        if (along < dragThreshold) return;
        dragging_ = true;
        // From where the finger went down, so the content stays under it.
        PointerLocal(e.pressPosition, lastLocal_);
    }
    e.eligibleForClick = false;
    Vector2 local;
    if (!PointerLocal(e.position, local)) return;
    moved_ = moved_ + MoveContent(local - lastLocal_);
    lastLocal_ = local;
}

// velocity_ is kept, for LateUpdate to glide on.
void ScrollRect::OnEndDrag(PointerEventData&) {
    pressed_ = false;
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    pressed_ = false;
    dragging_ = false;
    velocity_ = {};
    moved_ = {};
}

void ScrollRect::LateUpdate() {
    const float dt = Time::UnscaledDeltaTime();
    // Guards the division by dt below; moved_ is kept and counts in a later frame.
    if (dt <= 0) return;
    if (pressed_) {
        // The glide takes the speed of the last frames of the drag.
        Vector2 now = moved_ * (1.0f / dt);
        // Goes halfway to the new speed each frame: 10 units in 0.02 seconds is 500 per second, so
        // from rest the velocity becomes 250, then 375 if the speed holds. A finger held still
        // lets it fade the same way.
        velocity_ = dragging_ ? velocity_ + (now - velocity_) * 0.5f : Vector2{};
        moved_ = {};
        return;
    }
    if (!inertia || velocity_.SqrMagnitude() < 1.0f) {
        velocity_ = {};
        // Even at rest the edges are enforced, as the content or the viewport may have changed
        // size.
        MoveContent({});
        return;
    }
    // Raised to dt so that the loss does not depend on the frame rate: at 0.135, a speed of 1000
    // falls to 135 over one second, however many frames that takes.
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
    Vector2 want = velocity_ * dt;
    Vector2 got = MoveContent(want);
    // An edge stops the glide on its axis.
    if (std::fabs(got.x - want.x) > 0.01f) velocity_.x = 0;
    if (std::fabs(got.y - want.y) > 0.01f) velocity_.y = 0;
}

}  // namespace Engine
