#pragma once

#include <optional>
#include <vector>

#include "tools/levels/LevelSource.h"

namespace Ostrel::Tools {

// Finds a stroke that draws every edge once (Hierholzer's algorithm).
class LevelSolver {
public:
    // Degree of every point; an edge with an end out of range is not counted.
    static std::vector<int> Degrees(const LevelSource& source);
    // Starts at the first odd point when there are two, else at the first point with an edge.
    // Nullopt when no such stroke exists (not connected, more than two odd points, no edges, or
    // an edge with an end out of range).
    static std::optional<SourceSolution> Solve(const LevelSource& source);
};

}  // namespace Ostrel::Tools
