#pragma once

#include "engine/core/Behaviour.h"

// The first scene's component: sets the run's log switch, screen sleep and frame rate, and
// half a second after the first frame loads the loading scene on top.
class Idle : public Engine::Behaviour {
public:
    static constexpr int kLoadingScene = 1;
    static constexpr int kFrameRate = 90;
    static constexpr float kLoadDelay = 0.5f;

    bool logEnabled = true;  // scene value

    void Awake() override;
    void Start() override;
    void LoadNextScene();
};
