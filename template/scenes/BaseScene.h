#pragma once

#include "engine/core/Behaviour.h"
#include "engine/time/Routine.h"

// The root screen of a template scene: while enabled it is the popup stack's canvas.
class BaseScene : public Engine::Behaviour {
public:
    void OnEnable() override;
    void Start() override {}
    // Every active label below whose text is a "Text_" key shows its text for the device's language.
    void UpdateLocalize();
    Engine::Routine ShowBanner();
};
