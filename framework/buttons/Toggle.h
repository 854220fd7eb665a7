#pragma once

#include <memory>

#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Vantix::Tools::Sound {

// The look of an on/off switch of the settings panel: icon and panel sprites, the knob's place and
// a red line shown while off.
class Toggle : public Engine::Behaviour {
public:
    bool isOn = false;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Image> panel;
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::GameObject> redLine;
    std::shared_ptr<Engine::Sprite> onIcon, onPanel;
    Engine::Vector2 onPosition;
    std::shared_ptr<Engine::Sprite> offIcon, offPanel;
    Engine::Vector2 offPosition;

    // Draws the current state.
    void Setting();
    void Setup(bool on);
    void ToggleHandle();
};

}  // namespace Vantix::Tools::Sound
