/*
 * Declares a component that keeps both its settings and a record of what it last wrote to the
 * line. The gathered points, their positions and the smoothed samples are successive stages of one
 * pass, kept as members between updates.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class LineRenderer;
class Material;
}  // namespace Engine

namespace Brisel {

class CurvedLinePoint;

// Keeps a line renderer on a smoothed curve through its CurvedLinePoint children. A general
// tool; the game's levels are baked instead.
class CurvedLineRenderer : public Engine::Behaviour {
public:
    Engine::Ref<Engine::LineRenderer> lineRenderer;
    float lineSegmentSize = 0.15f;
    float lineWidth = 0.1f;
    bool useCustomEndWidth = false;
    // Takes effect when useCustomEndWidth is set; otherwise the line ends at lineWidth.
    float endWidth = 0.1f;
    bool autoUpdate = true;
    bool allowWidthEditOnCurveGraph = true;
    bool showGizmos = true;
    float gizmoSize = 0.1f;
    Engine::Color gizmoColor{1, 0, 0, 0.5f};

    std::vector<Engine::Ref<CurvedLinePoint>> linePoints;
    // Runs parallel to linePoints, index for index, once GetPoints has run.
    std::vector<Engine::Vector3> linePositions;
    std::vector<Engine::Vector3> linePositionsOld;
    std::vector<Engine::Vector3> smoothedPoints;
    std::shared_ptr<Engine::Material> lineRendererMaterial;
    // These four are set together after a write and tell an edit on the renderer from one on this
    // component.
    float oldLineWidth = 0;
    float oldEndWidth = 0;
    float oldLineRendererStartWidth = 0;
    float oldLineRendererEndWidth = 0;

    void Update() override;

    const std::vector<Engine::Ref<CurvedLinePoint>>& LinePoints() const { return linePoints; }
    void UpdateLineRenderer();
    void GetPoints();
    // Works on the positions GetPoints left behind, so call that first when points have moved.
    void SetPointsToLine();
    void UpdateMaterial();
};

}  // namespace Brisel
