#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Vantix::Others {

// One flying icon of a burst.
class IconElement : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::RectTransform> rectTransform;

    void Awake() override;
};

}  // namespace Vantix::Others
