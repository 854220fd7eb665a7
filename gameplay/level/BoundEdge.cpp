/*
 * Writes an edge's samples into a second line, shifted in z by an offset LevelBaker works out from
 * the line width.
 */
#include "gameplay/level/BoundEdge.h"

#include <algorithm>

#include "engine/render/LineRenderer.h"
#include "gameplay/level/Edge.h"
#include "gameplay/level/LevelBaker.h"

namespace Ostrel::Core {

void BoundEdge::Draw(const Edge& edge, float lineWidth) {
    Engine::LineRenderer* line = lineRenderer.Get();
    if (!line) return;
    line->startWidth = lineWidth;
    line->endWidth = lineWidth;
    // The count and the vector are separate fields, so the smaller one bounds the reads below.
    const int n = std::min(edge.pointCount, static_cast<int>(edge.pointsInLine.size()));
    const Engine::Vector3 offset{0, 0, LevelBaker::BoundOffset(lineWidth)};
    line->SetPositionCount(n);
    for (int j = 0; j < n; ++j) line->SetPosition(j, edge.pointsInLine[static_cast<size_t>(j)] + offset);
}

}  // namespace Ostrel::Core
