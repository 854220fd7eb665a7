#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/buttons/InteractableHandle.h"

namespace Vantix::Tools::UI {

// Whitens its images when interactable and greys them when not; only a change of state repaints,
// so the first call with true leaves the authored colours.
class InteractColorHandle : public InteractableHandle {
public:
    std::vector<Engine::Ref<Engine::Image>> images;
    bool preInteractable = true;

    void Handle(bool interactable) override;
};

}  // namespace Vantix::Tools::UI
