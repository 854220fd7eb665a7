#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/Label.h"

// The template's frame-rate label: a sample of frames per real second every `frequency` seconds
// of game time.
class FPSDisplay : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Label> fpsText;
    int FramesPerSec = 0;
    float frequency = 1.0f;
    std::string fps;

    void Start() override;
    void Update() override;

private:
    Engine::Routine FPS();
};
