#include "engine/ui/Button.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Selectable::SetInteractable(bool v) {
    if (interactable_ == v) return;
    interactable_ = v;
    if (!v) pressed_ = false;
    ApplyState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::InteractableAt(transform());
}

void Selectable::ApplyState() {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    bool on = IsInteractable();
    if (transition == SelectableTransition::ColorTint) {
        Color tint =
            !on ? disabledColor : (pressed_ ? pressedColor : (hovered_ ? highlightedColor : normalColor));
        g->tint = tint;
    } else if (transition == SelectableTransition::SpriteSwap) {
        auto* img = dynamic_cast<Image*>(g);
        if (!img) return;
        if (!spriteCaptured_) {
            normalSprite_ = img->sprite;
            spriteCaptured_ = true;
        }
        if (!on && disabledSprite)
            img->sprite = disabledSprite;
        else if (pressed_ && pressedSprite)
            img->sprite = pressedSprite;
        else
            img->sprite = normalSprite_;
    }
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    ApplyState();
}
void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    ApplyState();
}
void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyState();
}
void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyState();
}

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable() || !isActiveAndEnabled()) return;
    onClick.Invoke();
}

void Toggle::SetIsOnWithoutNotify(bool v) {
    isOn_ = v;
    if (Graphic* g = graphic.Get()) g->gameObject()->SetActive(v);
}

void Toggle::SetIsOn(bool v) {
    if (v == isOn_) return;
    SetIsOnWithoutNotify(v);
    onValueChanged.Invoke(v);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable() || !isActiveAndEnabled()) return;
    SetIsOn(!isOn_);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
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
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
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
