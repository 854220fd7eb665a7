#pragma once

#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"

namespace Engine {

// A light's settings, kept so that scenes and tweens can hold and animate them. The renderer
// draws unlit sprites and lines, so nothing reads these values when drawing.
class Light : public Behaviour {
public:
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;
    float shadowStrength = 1.0f;
};

}  // namespace Engine
