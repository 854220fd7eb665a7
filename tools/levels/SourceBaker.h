#pragma once

#include <optional>
#include <string>

#include "gameplay/level/LevelRecord.h"
#include "tools/levels/LevelSource.h"
#include "tools/levels/LevelValidator.h"

namespace Ostrel::Tools {

// Turns a source into the baked file the game loads. Baking runs the level model's own authoring
// operations so the game and the tool can never disagree on samples: each edge's control points
// (end point, inner control points, end point) go through the model's line smoother at the
// edge's lineSegmentSize, then LevelBaker::BuildLevel (which builds the grey outline when the
// picture is the outline of grey copies) and BuildHint on the solution, solved when the source
// gives none. A source with validation errors is not baked.
class SourceBaker {
public:
    static std::optional<Core::LevelRecord> BakeRecord(const LevelSource& source, std::string& error,
                                                       const ValidationOptions& options = {});
    // The baked file's text, as LevelFile::Write gives it.
    static std::optional<std::string> Bake(const LevelSource& source, std::string& error,
                                           const ValidationOptions& options = {});
};

}  // namespace Ostrel::Tools
