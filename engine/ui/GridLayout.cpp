/*
 * Turns a child's index into a row and column, and from those into an anchored position. Apply
 * runs every frame, so it writes only values that differ. The optional height fit comes first
 * because the rows hang from the resulting top edge.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

int GridLayout::ActiveChildren() const {
    int n = 0;
    for (Transform* c : transform()->Children())
        if (c->gameObject()->activeSelf() && !c->gameObject()->IsMarkedForDestroy()) ++n;
    return n;
}

float GridLayout::PreferredHeight() const {
    const int cols = std::max(1, columns);
    // Rounds up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows, which at the default sizes
    // take 3 * 380 + 2 * 30 = 1200 plus padding.
    const int rows = (ActiveChildren() + cols - 1) / cols;
    return paddingTop + paddingBottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
}

void GridLayout::Apply() {
    auto* self = dynamic_cast<RectTransform*>(transform());
    if (!self) return;
    const int cols = std::max(1, columns);
    if (fitHeight) {
        float want = PreferredHeight();
        if (std::abs(self->rect().height - want) > 0.01f) self->SetSizeWithCurrentAnchors(false, want);
    }
    const UIRect area = self->rect();
    const float rowWidth = cols * cellSize.x + (cols - 1) * spacing.x;
    const float left = area.x + (area.width - rowWidth) * 0.5f;
    const float top = area.y + area.height - paddingTop;
    int i = 0;
    for (Transform* c : transform()->Children()) {
        auto* child = dynamic_cast<RectTransform*>(c);
        if (!child || !c->gameObject()->activeSelf() || c->gameObject()->IsMarkedForDestroy()) continue;
        // Only placed children advance the index, so a hidden one leaves no gap. Index 4 in 3
        // columns is row 1, column 1.
        const int row = i / cols, col = i % cols;
        ++i;
        // The cell's centre in this element's space, then where the child's anchors put it.
        Vector2 centre{left + col * (cellSize.x + spacing.x) + cellSize.x * 0.5f,
                       top - row * (cellSize.y + spacing.y) - cellSize.y * 0.5f};
        if (child->anchorMin() != child->anchorMax() || child->anchorMin() != Vector2{0.5f, 0.5f})
            child->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        if (child->sizeDelta() != cellSize) child->SetSizeDelta(cellSize);
        UIRect pr = area;
        Vector2 anchorAt{pr.x + pr.width * 0.5f, pr.y + pr.height * 0.5f};
        // The position set below is the pivot's, not the centre's: a pivot of (0, 1) in a 300 by
        // 380 cell shifts it by (-150, 190).
        Vector2 pivotShift{(child->pivot().x - 0.5f) * cellSize.x, (child->pivot().y - 0.5f) * cellSize.y};
        Vector2 want = centre + pivotShift - anchorAt;
        if (child->anchoredPosition() != want) child->SetAnchoredPosition(want);
    }
}

}  // namespace Engine
