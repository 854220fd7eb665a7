/*
 * Gathers the control points below this object, smooths their positions into a curve and writes
 * the curve to a line renderer. An update runs GetPoints and then SetPointsToLine, which compares
 * the new positions and widths with those of the last write and stops early when nothing changed.
 * The same record of the last write lets it notice a width edited on the renderer itself.
 */
#include "gameplay/level/CurvedLineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "gameplay/level/CurvedLinePoint.h"
#include "gameplay/level/LineSmoother.h"

namespace Brisel {
namespace {

// Walks depth first, so a point comes before the points nested under it; this order is the order
// of the curve. The starting transform itself is not examined.
void CollectPoints(Engine::Transform* t, std::vector<Engine::Ref<CurvedLinePoint>>& out) {
    for (Engine::Transform* child : t->Children()) {
        if (auto* p = child->gameObject()->GetComponent<CurvedLinePoint>()) out.emplace_back(p);
        CollectPoints(child, out);
    }
}

}  // namespace

void CurvedLineRenderer::Update() {
    if (autoUpdate) UpdateLineRenderer();
}

void CurvedLineRenderer::UpdateLineRenderer() {
    GetPoints();
    SetPointsToLine();
}

void CurvedLineRenderer::GetPoints() {
    linePoints.clear();
    if (Engine::Transform* t = transform()) CollectPoints(t, linePoints);
    // A changed count restarts the positions at zero; with the same count, an entry whose point is
    // gone keeps its last position.
    if (linePositions.size() != linePoints.size()) linePositions.assign(linePoints.size(), {});
    for (size_t i = 0; i < linePoints.size(); ++i)
        if (CurvedLinePoint* p = linePoints[i].Get()) linePositions[i] = p->GetTransform()->position();
}

void CurvedLineRenderer::SetPointsToLine() {
    if (!lineRenderer) lineRenderer = GetComponent<Engine::LineRenderer>();
    Engine::LineRenderer* line = lineRenderer.Get();
    if (!line) return;
    if (allowWidthEditOnCurveGraph) {
        // An unchanged field beside a changed renderer width means the edit was made on the
        // renderer, so the field takes it over. Before the first write the old field width is 0,
        // so a field of 0.1 wins over the renderer.
        if (lineWidth == oldLineWidth && line->startWidth != oldLineRendererStartWidth)
            lineWidth = line->startWidth;
        if (endWidth == oldEndWidth && line->endWidth != oldLineRendererEndWidth) {
            endWidth = line->endWidth;
            if (endWidth != lineWidth) useCustomEndWidth = true;
        }
    }
    const float end = useCustomEndWidth ? endWidth : lineWidth;

    bool moved = false;
    if (linePositionsOld.size() != linePositions.size()) {
        linePositionsOld.assign(linePositions.size(), {});
        moved = true;
    } else {
        // The limit is on the squared distance, so 1e-10 means a move of 1e-5 units.
        for (size_t i = 0; i < linePositions.size() && !moved; ++i)
            moved = (linePositions[i] - linePositionsOld[i]).SqrMagnitude() >= 1e-10f;
    }
    if (!moved && line->startWidth == lineWidth && line->endWidth == end) return;

    linePositionsOld = linePositions;
    smoothedPoints = LineSmoother::SmoothLine(linePositions, lineSegmentSize);
    line->SetPositions(smoothedPoints.data(), static_cast<int>(smoothedPoints.size()));
    line->startWidth = lineWidth;
    line->endWidth = end;
    oldLineWidth = lineWidth;
    oldEndWidth = endWidth;
    oldLineRendererStartWidth = line->startWidth;
    oldLineRendererEndWidth = line->endWidth;
}

void CurvedLineRenderer::UpdateMaterial() {
    if (!lineRenderer) lineRenderer = GetComponent<Engine::LineRenderer>();
    Engine::LineRenderer* line = lineRenderer.Get();
    if (!line) return;
    // Copies from the renderer to this component, so a material set there is picked up here and
    // not overwritten.
    if (line->sharedMaterial != lineRendererMaterial) lineRendererMaterial = line->sharedMaterial;
}

}  // namespace Brisel
