/*
 * Checks that a figure which can be drawn in one stroke gets such a stroke, and that other figures
 * get an empty result. Cases are small graphs given by point index, and each answer goes through
 * the validator's trail check, so a case fixes at most the start point and not the edge order.
 */
#include <gtest/gtest.h>

#include "tests/tools/LevelFixtures.h"
#include "tools/levels/LevelSolver.h"
#include "tools/levels/LevelValidator.h"

namespace {

using namespace Ostrel::Tools;

LevelSource Graph(int points, std::vector<std::pair<int, int>> edges) {
    LevelSource s;
    for (int i = 0; i < points; ++i) s.points.push_back({{static_cast<float>(i), static_cast<float>(i % 2)}});
    for (auto [a, b] : edges) s.edges.push_back({a, b, {}});
    return s;
}

// With edges 0-1, 1-2, 2-0 and 2-3, point 2 has three edges and point 3 has one, so the stroke
// must start at the first odd point, 2.
TEST(LevelSolver, FindsAStrokeOverEveryEdgeStartingAtAnOddPoint) {
    struct Case {
        const char* name;
        LevelSource source;
        int expectedStart;  // -1: any point
    } cases[] = {
        {"house", LevelFixtures::House(), 0},
        {"closed loop", Graph(4, {{0, 1}, {1, 2}, {2, 3}, {3, 0}}), -1},
        {"odd points late in the list", Graph(4, {{0, 1}, {1, 2}, {2, 0}, {2, 3}}), 2},
        {"parallel edges", Graph(2, {{0, 1}, {1, 0}, {0, 1}}), 0},
        {"two loops joined at a point", Graph(5, {{0, 1}, {1, 2}, {2, 0}, {2, 3}, {3, 4}, {4, 2}}), -1},
    };
    for (auto& c : cases) {
        // The house may carry its own solution; clearing it leaves the solver only the graph.
        c.source.solution.reset();
        auto solution = LevelSolver::Solve(c.source);
        ASSERT_TRUE(solution) << c.name;
        EXPECT_EQ(LevelValidator::CheckTrail(c.source, *solution), std::nullopt) << c.name;
        if (c.expectedStart >= 0) {
            EXPECT_EQ(solution->start, c.expectedStart) << c.name;
        }
    }
}

// In the two-part case each point has two edges, so counting odd points alone would let it
// through.
TEST(LevelSolver, RefusesFiguresWithoutAStroke) {
    struct Case {
        const char* name;
        LevelSource source;
    } cases[] = {
        {"four odd points", Graph(4, {{0, 1}, {0, 2}, {0, 3}})},
        {"two parts", Graph(4, {{0, 1}, {1, 0}, {2, 3}, {3, 2}})},
        {"no edges", Graph(2, {})},
        {"edge to a missing point", Graph(2, {{0, 1}, {1, 5}})},
    };
    for (const auto& c : cases) EXPECT_FALSE(LevelSolver::Solve(c.source)) << c.name;
}

}  // namespace
