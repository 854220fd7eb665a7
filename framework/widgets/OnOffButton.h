#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// A sliding on/off switch: the knob runs to the far end from the state's own image.
class OnOffButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> onImg;
    Engine::Ref<Engine::GameObject> offImg;
    Engine::Ref<Engine::Image> onBackground;
    Engine::Ref<Engine::Image> barRoundImg;
    std::function<void(bool)> onChangeStateCallback;
    bool State = false;

    void SetChangeStateCallback(std::function<void(bool)> callback);
    // The toggle the switch's button is bound to.
    void OnChangeState();
    // Shows the state, sliding the knob over 0.5 s.
    void UpdateState();
    // Shows the state at once, without reporting it.
    void SetState(bool state);

private:
    void ShowImages();
};
