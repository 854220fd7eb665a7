#pragma once

#include <memory>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// A line drawn on a canvas through points in the element's local space: in its colour, or in a
// sprite tinted by it and stretched once along the line.
class UIPolyline : public Graphic {
public:
    std::vector<Vector2> points;
    float thickness = 10.0f;
    bool roundCaps = true;
    std::shared_ptr<Sprite> sprite;
    UIPolyline() { raycastTarget = false; }
};

}  // namespace Engine
