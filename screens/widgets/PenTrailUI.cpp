/*
 * Flattens a world-space line into screen-space points by dropping z and adding an offset, and
 * does nothing when either line reference is empty.
 */
#include "screens/widgets/PenTrailUI.h"

#include "engine/render/LineRenderer.h"
#include "engine/ui/UIPolyline.h"

namespace Ostrel::UI {

void PenTrailUI::UpdateLine() {
    Engine::LineRenderer* line = lineRenderer.Get();
    Engine::UIPolyline* ui = uilineRenderer.Get();
    if (!line || !ui) return;
    const int n = line->positionCount();
    // Both buffers are members, so their storage is reused from one call to the next.
    tmpPoints.assign(line->Data(), line->Data() + n);
    transferPoints.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const Engine::Vector3& p = tmpPoints[static_cast<size_t>(i)];
        transferPoints[static_cast<size_t>(i)] = Engine::Vector2{p.x, p.y} + offset;
    }
    ui->points = transferPoints;
}

}  // namespace Ostrel::UI
