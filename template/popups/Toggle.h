#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
}
namespace Vantix::Tools::UI {
class SimpleButton;
}

namespace Pindle {

// A two-state switch of the settings popup: shows gOn while on and gOff while off.
class Toggle : public Engine::Behaviour {
public:
    Engine::Ref<Vantix::Tools::UI::SimpleButton> btnClick;
    bool isOff = false;
    Engine::Ref<Engine::GameObject> gOn;
    Engine::Ref<Engine::GameObject> gOff;

    void Awake() override;
    void OnToggleClick();
    // Sets the state without a click.
    void Construct(bool off);
    void AddListener(std::function<void()> callback);

private:
    void ShowState();
};

}  // namespace Pindle
