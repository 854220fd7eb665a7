/*
 * Gives each live image its sprite for the new state; a repeated state returns early and touches
 * none.
 */
#include "framework/buttons/InteractSpriteHandle.h"

namespace Vantix::Tools::UI {

void InteractSpriteHandle::Handle(bool interactable) {
    if (interactable == preInteractable) return;
    preInteractable = interactable;
    for (auto& entry : images)
        if (entry.sourceImage) entry.sourceImage->sprite = interactable ? entry.onSprite : entry.offSprite;
}

}  // namespace Vantix::Tools::UI
