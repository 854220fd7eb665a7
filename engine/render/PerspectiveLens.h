#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

// A camera's perspective settings, kept beside it so that scenes and tweens can hold and animate
// them. The game's cameras draw orthographically, so nothing reads these values when drawing.
class PerspectiveLens : public Behaviour {
public:
    float fieldOfView = 60.0f;
};

}  // namespace Engine
