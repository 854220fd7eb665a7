/*
 * Declares the component that MenuEntry puts on a button's holder, not on the button itself.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
}

// A lobby button's notification badge.
class MenuButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> notifyImage;
    void ShowNotify();
    void HideNotify();
};
