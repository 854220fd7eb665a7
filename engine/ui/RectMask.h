#pragma once

#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"

namespace Engine {

class RectTransform;
class Transform;

// Clips what its element's children draw to the element's rectangle, and lets pointer hits reach
// them only inside it: a scroll view's viewport.
class RectMask : public Behaviour {
public:
    RectTransform* rectTransform() const;
    // True when `screen` (pixels) is inside this element's rectangle as drawn.
    bool Contains(Vector2 screen) const;
    // True when no enabled mask on `t` or above it leaves `screen` outside.
    static bool Reaches(const Transform* t, Vector2 screen);
};

}  // namespace Engine
