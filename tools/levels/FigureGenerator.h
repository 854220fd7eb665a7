#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/levels/LevelSource.h"

namespace Ostrel::Tools {

struct GenerateRequest {
    std::string family = "lattice";
    int edges = 10;
    std::uint64_t seed = 1;
    bool challenge = false;  // every point dotted
    std::string name;        // empty: family-edges-seed
};

// Procedural figures for the level set. The same request always gives the same figure; every
// figure it returns validates without errors or warnings and carries its solution.
class FigureGenerator {
public:
    // lattice: a jittered grid walked at random; mirror: the same, symmetric about the vertical
    // axis; rings: rings of points around a centre with spokes, arcs and chords; tri: a
    // triangular grid.
    static const std::vector<std::string>& Families();
    static std::optional<LevelSource> Generate(const GenerateRequest& request, std::string& error);
};

}  // namespace Ostrel::Tools
