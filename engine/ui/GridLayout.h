#pragma once

#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"

namespace Engine {

class RectTransform;

// Places the active children of its element in rows of `columns` cells, left to right and top to
// bottom, the rows centred across the element, and (with fitHeight) makes the element as tall as
// its rows. Children keep their own pivot and scale; a child's cell only sets where it stands.
class GridLayout : public Behaviour {
public:
    Vector2 cellSize{300, 380};
    Vector2 spacing{30, 30};
    int columns = 3;
    float paddingTop = 0, paddingBottom = 0;
    bool fitHeight = true;

    // Lays the children out now; it also runs after every frame's updates and on enabling.
    void Apply();
    // The height the rows take, padding included.
    float PreferredHeight() const;

    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    int ActiveChildren() const;
};

}  // namespace Engine
