#pragma once

#include <string>

#include "tools/levels/LevelSource.h"

namespace LevelFixtures {

// A house: a square with both diagonals and a roof. Points 0 and 1 (the floor's corners) are
// the two odd points.
inline Ostrel::Tools::LevelSource House() {
    Ostrel::Tools::LevelSource s;
    s.name = "house";
    s.points = {{{-1.8f, -2.4f}}, {{1.8f, -2.4f}}, {{1.8f, 0.6f}}, {{-1.8f, 0.6f}}, {{0, 2.8f}}};
    s.edges = {{0, 1, {}}, {1, 2, {}}, {2, 3, {}}, {3, 0, {}},
               {3, 4, {}}, {4, 2, {}}, {0, 2, {}}, {1, 3, {}}};
    s.solution = Ostrel::Tools::SourceSolution{0, {0, 1, 2, 3, 6, 5, 4, 7}};
    return s;
}

}  // namespace LevelFixtures
