/*
 * Decides whether a figure can be drawn in one stroke and, if so, returns the start point and edge
 * order. Solve uses the degrees to pick the start, then walks the edges with an explicit stack
 * instead of recursion.
 */
#include "tools/levels/LevelSolver.h"

#include <algorithm>

namespace Ostrel::Tools {

std::vector<int> LevelSolver::Degrees(const LevelSource& source) {
    const int n = static_cast<int>(source.points.size());
    std::vector<int> degree(n, 0);
    for (const auto& e : source.edges) {
        if (e.a < 0 || e.a >= n || e.b < 0 || e.b >= n) continue;
        ++degree[e.a];
        ++degree[e.b];
    }
    return degree;
}

std::optional<SourceSolution> LevelSolver::Solve(const LevelSource& source) {
    const int n = static_cast<int>(source.points.size());
    const int m = static_cast<int>(source.edges.size());
    if (m == 0) return std::nullopt;
    std::vector<std::vector<int>> incident(n);
    for (int i = 0; i < m; ++i) {
        const auto& e = source.edges[i];
        if (e.a < 0 || e.a >= n || e.b < 0 || e.b >= n) return std::nullopt;
        incident[e.a].push_back(i);
        // A loop edge is listed once here, although Degrees counts it twice, so it does not change
        // whether its point is odd.
        if (e.b != e.a) incident[e.b].push_back(i);
    }
    const auto degree = Degrees(source);
    int start = -1, odd = 0;
    for (int v = 0; v < n; ++v) {
        if (degree[v] % 2 == 1) {
            if (odd == 0) start = v;
            ++odd;
        }
    }
    if (odd != 0 && odd != 2) return std::nullopt;
    if (start < 0) {
        for (int v = 0; v < n && start < 0; ++v)
            if (degree[v] > 0) start = v;
    }

    // Iterative Hierholzer: walk until stuck, then back up and splice in the detours. The edges
    // come off the stack in reverse drawing order.
    std::vector<size_t> next(n, 0);
    // Edges are marked rather than points, since a stroke may pass a point several times. The
    // cursor in next only moves forward, so used edges are not scanned again.
    std::vector<char> used(m, 0);
    std::vector<std::pair<int, int>> stack{{start, -1}};
    std::vector<int> reversed;
    while (!stack.empty()) {
        const int v = stack.back().first;
        auto& k = next[v];
        while (k < incident[v].size() && used[incident[v][k]]) ++k;
        if (k == incident[v].size()) {
            // An edge is recorded when the walk backs out of it. Take edges 0-1, 1-2, 1-3 and 3-1,
            // numbered 0 to 3: the walk from point 0 gets stuck at point 2 and records 1, then
            // takes the detour through point 3 and records 3, 2, 0. Reversed, the stroke is 0, 2,
            // 3, 1.
            if (stack.back().second >= 0) reversed.push_back(stack.back().second);
            stack.pop_back();
            continue;
        }
        const int e = incident[v][k];
        used[e] = 1;
        const auto& edge = source.edges[e];
        stack.push_back({edge.a == v ? edge.b : edge.a, e});
    }
    if (static_cast<int>(reversed.size()) != m) return std::nullopt;  // not connected
    SourceSolution solution;
    solution.start = start;
    solution.edges.assign(reversed.rbegin(), reversed.rend());
    return solution;
}

}  // namespace Ostrel::Tools
