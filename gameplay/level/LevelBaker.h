#pragma once

#include <vector>

#include "engine/base/Vector3.h"
#include "gameplay/level/LevelRecord.h"

namespace Ostrel::Core {

// The baking steps of a level, as pure functions over a level record, so the authoring tools
// run them without a scene. The Level and Edge components delegate their baking operations here.
// All arithmetic is float32 in index order; the loader repeats it and compares bit for bit.
class LevelBaker {
public:
    // Samples of a curve through the control points (the line smoother at the given spacing).
    static std::vector<Engine::Vector3> SmoothSamples(const std::vector<Engine::Vector3>& controlPoints,
                                                      float lineSegmentSize);
    static float PlanarDistance(Engine::Vector3 a, Engine::Vector3 b);
    // partsLength from the samples; returns their sum in index order.
    static float MeasureSamples(const std::vector<Engine::Vector3>& samples, std::vector<float>& partsLength);

    // Fills pointCount, the end positions, partsLength and totalLength from pointsInLine.
    static void MeasureEdge(EdgeRecord& edge);
    // Smooths the control points into samples, bakes the width and measures the edge.
    static void GenerateEdge(EdgeRecord& edge, float lineWidth);
    // Makes a the left and b the right end point, puts the first and last control point on them
    // (adding control points when fewer than two) and generates the edge.
    static void SetupEdge(LevelRecord& level, int edge, int a, int b);

    // Generates every edge with the level's line width, rebuilds the point list (end points in
    // order of first use) and each point's edge list (in edge order), recounts the edges, and
    // rebuilds or empties the outline.
    static void BuildLevel(LevelRecord& level);
    // One grey copy per edge, with the level's line width.
    static void BuildGreyLevel(LevelRecord& level);
    // hintCheckPoints from hintStartPoint and hintEdges.
    static void BuildHint(LevelRecord& level);

    // The other end of an edge seen from `point` (the right end unless `point` is the left end).
    static int OtherEnd(const EdgeRecord& edge, int point);
    // Depth offsets that put outline copies behind the drawn lines.
    static float GreyOffset(float lineWidth) { return lineWidth + 0.5f; }
    static float BoundOffset(float lineWidth) { return lineWidth + 0.75f; }
};

}  // namespace Ostrel::Core
