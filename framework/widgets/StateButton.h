#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// An on/off switch on an engine button of the same object: each click flips it, shows the image
// of the new state and reports it.
class StateButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> onImg;
    Engine::Ref<Engine::GameObject> offImg;
    bool state = false;
    std::function<void(bool)> onChangeStateCallback;

    bool State() const { return state; }
    // Stores the value, shows its image and reports it, like a click that lands on it.
    void SetState(bool value);
    void SetChangeStateCallback(std::function<void(bool)> callback);

    void Awake() override;
    void OnDestroy() override;

private:
    void ChangeState();
    void Apply();
    int clickToken_ = 0;
};
