/*
 * Flips an on/off state on a click while interactable, keeps the graphic's object active to match,
 * and raises the event only when the value changes.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace Engine {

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

}  // namespace Engine
