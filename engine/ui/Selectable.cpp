/*
 * Tracks hover, press and interactable flags and maps them to the look of the target graphic. Each
 * handler ends in ApplyState, which works the look out afresh from the flags, with disabled
 * ranking above pressed and pressed above hovered.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace Engine {

void Selectable::SetInteractable(bool v) {
    if (interactable_ == v) return;
    interactable_ = v;
    // A press in progress ends here, so switching the widget on again does not show it as pressed.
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
            // Taken before the first swap, since img->sprite is overwritten below and could not be
            // restored otherwise.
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
// Not gated by IsInteractable, unlike the press, so a widget disabled while held still lets go.
void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyState();
}

}  // namespace Engine
