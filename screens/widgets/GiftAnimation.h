#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Ostrel::UI {

// A gift that idles and then opens once, each time it is shown.
class GiftAnimation : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SkeletonAnimation> skeletonAnimation;
    // The skeleton's animation state, taken on enabling.
    Engine::Ref<Engine::SkeletonAnimation> animationState;

    void OnEnable() override;
};

}  // namespace Ostrel::UI
