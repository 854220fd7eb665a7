#pragma once

#include <vector>

#include "engine/base/Vector2.h"
#include "tools/levels/LevelSource.h"

namespace Ostrel::Tools {

// The tool's own reading of an edge's curve, for checks and previews: a Catmull-Rom curve
// through the control points, sampled as the baked samples are (every control point kept, about
// one sample per `segmentSize` of straight distance between neighbours). The game's samples come
// from the level model's smoother at bake time and may differ slightly between control points.
class EdgeCurve {
public:
    static constexpr float kSegmentSize = 0.15f;

    static std::vector<Engine::Vector2> Controls(const LevelSource& source, const SourceEdge& edge);
    static std::vector<Engine::Vector2> Sample(const std::vector<Engine::Vector2>& controls,
                                               float segmentSize = kSegmentSize);
    static float Length(const std::vector<Engine::Vector2>& samples);
    // The position `distance` along the polyline from its first sample (its last when beyond).
    static Engine::Vector2 At(const std::vector<Engine::Vector2>& samples, float distance);
};

}  // namespace Ostrel::Tools
