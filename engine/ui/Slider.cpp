/*
 * Turns pointer positions and assigned numbers into one value and shows it by moving the anchors
 * of a fill and a handle. Both routes meet in Set, which limits the value, redraws and then
 * notifies. Since the visuals are set as anchors, they keep their proportion when the parent
 * rectangle is resized.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

float Slider::normalizedValue() const {
    // An empty range would divide by zero below.
    if (maxValue == minValue) return 0;
    // Also holds for a reversed range: minValue 10, maxValue 0 and a value of 4 give 0.6.
    return (value_ - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f));
}
void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    // std::clamp needs its bounds in order, and minValue may be above maxValue.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    bool changed = v != value_;
    value_ = v;
    // Redrawn even when the value is the same, since minValue, maxValue or direction may have
    // changed.
    UpdateVisuals();
    // Runs last, so listeners find the new value and visuals in place.
    if (changed && notify) onValueChanged.Invoke(v);
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    if (RectTransform* f = fillRect.Get()) {
        Vector2 mn = f->anchorMin(), mx = f->anchorMax();
        if (horizontal) {
            if (reversed) {
                // For RightToLeft and t 0.25 the fill spans 0.75 to 1, and the handle below stands
                // at 0.75.
                mn.x = 1 - t;
                mx.x = 1;
            } else {
                mn.x = 0;
                mx.x = t;
            }
        } else {
            if (reversed) {
                mn.y = 1 - t;
                mx.y = 1;
            } else {
                mn.y = 0;
                mx.y = t;
            }
        }
        f->SetAnchors(mn, mx);
    }
    if (RectTransform* h = handleRect.Get()) {
        float pos = reversed ? 1 - t : t;
        Vector2 mn = h->anchorMin(), mx = h->anchorMax();
        if (horizontal)
            mn.x = mx.x = pos;
        else
            mn.y = mx.y = pos;
        h->SetAnchors(mn, mx);
    }
}

void Slider::FromPointer(const PointerEventData& e) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    Graphic* g = GetComponent<Graphic>();
    if (!rt || !g) return;
    Vector2 local;
    if (!g->ScreenToLocal(e.position, local)) return;
    UIRect r = rt->rect();
    bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    // Subtracting r.x moves the origin from the pivot to the left edge: with x -100, width 200 and
    // a local x of 50, t is 0.75.
    float t = horizontal ? (r.width > 0 ? (local.x - r.x) / r.width : 0)
                         : (r.height > 0 ? (local.y - r.y) / r.height : 0);
    SetNormalizedValue(reversed ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) FromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) FromPointer(e);
}

}  // namespace Engine
