/*
 * Gates pointer clicks before they reach onClick.
 */
#include "engine/ui/Button.h"

namespace Engine {

// A refused click is dropped, not deferred.
void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable() || !isActiveAndEnabled()) return;
    onClick.Invoke();
}

}  // namespace Engine
