/*
 * Bakes level records, in which points and edges refer to each other by index, with -1 for none.
 * BuildLevel sends each edge through GenerateEdge, which smooths the control points into samples
 * and measures them, then renumbers the points that edges use. BuildHint walks the solution path
 * separately and can run before or after, since BuildLevel also renumbers existing check points.
 */
#include "gameplay/level/LevelBaker.h"

#include <cmath>

#include "gameplay/level/LineSmoother.h"

namespace Ostrel::Core {

std::vector<Engine::Vector3> LevelBaker::SmoothSamples(const std::vector<Engine::Vector3>& controlPoints,
                                                       float lineSegmentSize) {
    return Brisel::LineSmoother::SmoothLine(controlPoints, lineSegmentSize);
}

float LevelBaker::PlanarDistance(Engine::Vector3 a, Engine::Vector3 b) {
    float dx = b.x - a.x;
    float dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Yields one part fewer than there are samples, with z ignored: (0,0), (3,4), (3,6) gives parts 5
// and 2 and returns 7. Fewer than two samples leave partsLength empty and return 0.
float LevelBaker::MeasureSamples(const std::vector<Engine::Vector3>& samples,
                                 std::vector<float>& partsLength) {
    partsLength.clear();
    float total = 0.0f;
    if (samples.size() < 2) return total;
    partsLength.reserve(samples.size() - 1);
    for (size_t j = 0; j + 1 < samples.size(); ++j) {
        float part = PlanarDistance(samples[j], samples[j + 1]);
        partsLength.push_back(part);
        total += part;
    }
    return total;
}

void LevelBaker::MeasureEdge(EdgeRecord& edge) {
    edge.pointCount = static_cast<int>(edge.pointsInLine.size());
    edge.leftPointPosition = edge.pointsInLine.empty() ? Engine::Vector3{} : edge.pointsInLine.front();
    edge.rightPointPosition = edge.pointsInLine.empty() ? Engine::Vector3{} : edge.pointsInLine.back();
    edge.totalLength = MeasureSamples(edge.pointsInLine, edge.partsLength);
}

void LevelBaker::GenerateEdge(EdgeRecord& edge, float lineWidth) {
    edge.widthOfThisLine = lineWidth;
    edge.pointsInLine = SmoothSamples(edge.controlPoints, edge.lineSegmentSize);
    MeasureEdge(edge);
}

// An index out of range leaves the record unchanged. Only the first and last control points are
// moved onto the level points, so the inner ones keep the authored curve.
void LevelBaker::SetupEdge(LevelRecord& level, int edge, int a, int b) {
    if (edge < 0 || edge >= static_cast<int>(level.edges.size())) return;
    const int pointCount = static_cast<int>(level.points.size());
    if (a < 0 || a >= pointCount || b < 0 || b >= pointCount) return;
    EdgeRecord& e = level.edges[static_cast<size_t>(edge)];
    e.leftPoint = a;
    e.rightPoint = b;
    while (e.controlPoints.size() < 2) e.controlPoints.emplace_back();
    e.controlPoints.front() = level.points[static_cast<size_t>(a)].position;
    e.controlPoints.back() = level.points[static_cast<size_t>(b)].position;
    GenerateEdge(e, level.lineWidth);
}

// The point must be an end of the edge, as anything other than leftPoint yields leftPoint.
int LevelBaker::OtherEnd(const EdgeRecord& edge, int point) {
    return point == edge.leftPoint ? edge.rightPoint : edge.leftPoint;
}

void LevelBaker::BuildLevel(LevelRecord& level) {
    const int oldCount = static_cast<int>(level.points.size());
    std::vector<int> newIndex(static_cast<size_t>(oldCount), -1);
    std::vector<PointRecord> points;
    level.edgeCountLeft = 0;

    // Numbers points in the order edges first use them. With edges (2,0) and (0,3), old points 2,
    // 0 and 3 become 0, 1 and 2, and an unused point 1 is dropped.
    auto adopt = [&](int old) -> int {
        if (old < 0 || old >= oldCount) return -1;
        int& slot = newIndex[static_cast<size_t>(old)];
        if (slot < 0) {
            slot = static_cast<int>(points.size());
            points.push_back(level.points[static_cast<size_t>(old)]);
            points.back().edges.clear();
        }
        return slot;
    };
    // The check for duplicates keeps an edge with both ends on one point from being listed twice.
    auto addEdge = [&](int point, int edge) {
        if (point < 0) return;
        auto& list = points[static_cast<size_t>(point)].edges;
        for (int e : list)
            if (e == edge) return;
        list.push_back(edge);
    };

    for (size_t i = 0; i < level.edges.size(); ++i) {
        EdgeRecord& edge = level.edges[i];
        GenerateEdge(edge, level.lineWidth);
        ++level.edgeCountLeft;
        edge.leftPoint = adopt(edge.leftPoint);
        edge.rightPoint = adopt(edge.rightPoint);
        addEdge(edge.leftPoint, static_cast<int>(i));
        addEdge(edge.rightPoint, static_cast<int>(i));
    }

    // A hint point that no edge uses was dropped, so it becomes -1.
    auto remap = [&](int old) {
        return old >= 0 && old < oldCount ? newIndex[static_cast<size_t>(old)] : -1;
    };
    level.hintStartPoint = remap(level.hintStartPoint);
    for (int& p : level.hintCheckPoints) p = remap(p);
    level.points = std::move(points);

    if (level.buildGrey) {
        BuildGreyLevel(level);
    } else {
        level.greyEdges.clear();
    }
}

void LevelBaker::BuildGreyLevel(LevelRecord& level) {
    level.greyEdges.clear();
    for (size_t i = 0; i < level.edges.size(); ++i)
        level.greyEdges.push_back({static_cast<int>(i), level.lineWidth});
}

// Stores the start point of each hint edge, so the list is as long as hintEdges and the last
// edge's far end is not recorded. Starting at 0 with edges (0,1) and (2,1), the result is 0, 1:
// the second edge is drawn from its right end.
void LevelBaker::BuildHint(LevelRecord& level) {
    level.hintCheckPoints.clear();
    if (level.hintEdges.empty()) return;
    int current = level.hintStartPoint;
    level.hintCheckPoints.push_back(current);
    for (size_t i = 0; i + 1 < level.hintEdges.size(); ++i) {
        int edge = level.hintEdges[i];
        current = edge >= 0 && edge < static_cast<int>(level.edges.size())
                      ? OtherEnd(level.edges[static_cast<size_t>(edge)], current)
                      : -1;
        level.hintCheckPoints.push_back(current);
    }
}

}  // namespace Ostrel::Core
