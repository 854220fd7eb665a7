#pragma once

#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

class RectTransform;

// A scroll view: dragging moves `content` inside `viewport` (which clips it, with a RectMask),
// kept within its edges, gliding on after the finger lifts. A drag counts once the finger has
// moved `dragThreshold` pixels; from then on the release clicks nothing. The content can be
// switched (the shop's two tabs share one view).
class ScrollRect : public Behaviour,
                   public IPointerDownHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    Ref<RectTransform> viewport;
    bool vertical = true;
    bool horizontal = false;
    bool inertia = true;
    // Share of the glide's speed left after one second.
    float decelerationRate = 0.135f;
    float dragThreshold = 10.0f;

    RectTransform* content() const { return content_.Get(); }
    // Switches the content, stopping any glide.
    void SetContent(RectTransform* content);
    // 1 shows the top of the content, 0 its bottom (1 too when it fits in the viewport).
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Span {
        float min = 0, max = 0;
    };
    // The content's and the viewport's extent on one axis, in the viewport's space.
    bool Spans(int axis, Span& view, Span& body) const;
    bool PointerLocal(Vector2 screen, Vector2& local) const;
    // Moves the content by `delta` and back within the edges; returns how far it really moved.
    Vector2 MoveContent(Vector2 delta);

    Ref<RectTransform> content_;
    bool pressed_ = false;
    bool dragging_ = false;
    Vector2 lastLocal_;
    Vector2 velocity_;
    Vector2 moved_;  // this frame's drag, for the release speed
};

}  // namespace Engine
