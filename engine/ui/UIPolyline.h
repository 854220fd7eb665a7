#pragma once

#include <vector>

#include "engine/base/Vector2.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// A line drawn on a canvas through points in the element's local space.
class UIPolyline : public Graphic {
public:
    std::vector<Vector2> points;
    float thickness = 10.0f;
    bool roundCaps = true;
    UIPolyline() { raycastTarget = false; }
};

}  // namespace Engine
