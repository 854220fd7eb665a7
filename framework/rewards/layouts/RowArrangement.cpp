/*
 * Works out all places afresh each frame from the children active at that moment, so rows that are
 * spawned, hidden or returned need no call to close the gaps.
 */
#include "framework/rewards/layouts/RowArrangement.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Vantix::Features::Reward {

void RowArrangement::LateUpdate() {
    std::vector<Engine::RectTransform*> cells;
    for (Engine::Transform* child : transform()->Children())
        if (child->gameObject()->activeSelf())
            if (auto* r = dynamic_cast<Engine::RectTransform*>(child)) cells.push_back(r);
    int count = static_cast<int>(cells.size());
    // A perRow of 0 or less counts as 1, which keeps the divisions below valid.
    int columns = std::max(1, perRow);
    int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        int row = i / columns;
        // The last row may be short and is centred on its own count. Five cells at the defaults
        // give x -250, 0, 250 at y 150, then x -125, 125 at y -150.
        int inRow = std::min(columns, count - row * columns);
        float x = (static_cast<float>(i % columns) - (inRow - 1) * 0.5f) * cell.x;
        float y = ((rows - 1) * 0.5f - static_cast<float>(row)) * cell.y;
        cells[i]->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        cells[i]->SetAnchoredPosition({x, y});
    }
}

}  // namespace Vantix::Features::Reward
