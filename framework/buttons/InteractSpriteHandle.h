#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/buttons/InteractableHandle.h"

namespace Vantix::Systems {

// One image and its sprites for the two interactable states.
struct InteractableSpriteStruct {
    Engine::Ref<Engine::Image> sourceImage;
    std::shared_ptr<Engine::Sprite> onSprite;
    std::shared_ptr<Engine::Sprite> offSprite;
};

}  // namespace Vantix::Systems

namespace Vantix::Tools::UI {

// Swaps each image to its on or off sprite; only a change of state swaps.
class InteractSpriteHandle : public InteractableHandle {
public:
    std::vector<Systems::InteractableSpriteStruct> images;
    bool preInteractable = true;

    void Handle(bool interactable) override;
};

}  // namespace Vantix::Tools::UI
