#pragma once

#include <vector>

#include "engine/base/Vector3.h"

namespace Brisel {

// Turns a few control points into a densely sampled smooth polyline through all of them.
// Used when levels are baked; the game never smooths while playing.
class LineSmoother {
public:
    // Every input point is output unchanged; between points i and i+1 come s - 1 curve points,
    // s = floor(distance / segmentSize), when s is at least 2.
    static std::vector<Engine::Vector3> SmoothLine(const std::vector<Engine::Vector3>& inputPoints,
                                                   float segmentSize);
};

}  // namespace Brisel
