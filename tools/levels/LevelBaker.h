#pragma once

#include <optional>
#include <string>

#include "tools/levels/LevelSource.h"

namespace Ostrel::Tools {

// Turns a source into the baked file the game loads. Baking runs the level model's own authoring
// operations so the game and the tool can never disagree on samples: each edge's control points
// (end point, inner control points, end point) go through Brisel::LineSmoother::SmoothLine with
// the edge's lineSegmentSize (Edge::Generate), then Level::BuildLevel, BuildGreyLevel when the
// picture is the outline of grey copies, and BuildHint on the solution (solved when the source
// gives none). Not available until the level model is part of the build: Bake then reports so.
class LevelBaker {
public:
    static bool Available();
    static std::optional<std::string> Bake(const LevelSource& source, std::string& error);
};

}  // namespace Ostrel::Tools
