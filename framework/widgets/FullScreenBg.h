#pragma once

#include "engine/core/Behaviour.h"

// Scales a background so that it covers the screen's shape.
class FullScreenBg : public Engine::Behaviour {
public:
    void Start() override;
    // The uniform scale for a screen of w by h pixels.
    static float ScaleFor(float w, float h);
};
