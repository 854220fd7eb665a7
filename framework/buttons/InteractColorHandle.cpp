/*
 * Paints the live images on a change of state; one added later keeps its colour until the next
 * change.
 */
#include "framework/buttons/InteractColorHandle.h"

namespace Vantix::Tools::UI {

void InteractColorHandle::Handle(bool interactable) {
    if (interactable == preInteractable) return;
    preInteractable = interactable;
    Engine::Color c = interactable ? Engine::Color::White() : Engine::Color::Grey();
    for (auto& image : images)
        if (image) image->color = c;
}

}  // namespace Vantix::Tools::UI
