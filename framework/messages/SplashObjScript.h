#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
class Routine;
}

// A start-up component: initialises the event bus when it is created.
class SplashObjScript : public Engine::Behaviour {
public:
    void Awake() override;
    void Start() override {}
    // Waits 2 s and loads the scene named "MainScene". Nothing starts it.
    Engine::Routine NextScene();
};
