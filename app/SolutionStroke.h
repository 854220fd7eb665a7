#pragma once

#include <vector>

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"

namespace Engine {
class Camera;
}

namespace Ostrel::Core {
class Level;
}

namespace Ostrel::App {

// A level's solution as one stroke of finger positions.
class SolutionStroke {
public:
    // Every sample of each solution edge in world space, walked away from the edge's start; the
    // first lands a little along the first edge so the draw field takes that edge at once.
    static std::vector<Engine::Vector3> WorldPath(const Core::Level& level);
    // The same as screen pixels (bottom-left origin) through the camera.
    static std::vector<Engine::Vector2> ScreenPath(const Core::Level& level, const Engine::Camera& camera);
};

}  // namespace Ostrel::App
