#pragma once

#include "engine/base/Color.h"
#include "engine/core/Component.h"

namespace Engine {
class Transform;
}

namespace Brisel {

// A control point of a CurvedLineRenderer, found among its children.
class CurvedLinePoint : public Engine::Component {
public:
    bool showGizmo = true;
    float gizmoSize = 0.1f;
    Engine::Color gizmoColor{1, 0, 0, 0.5f};

    Engine::Transform* GetTransform() {
        if (!cachedTransform_) cachedTransform_ = transform();
        return cachedTransform_;
    }

private:
    Engine::Transform* cachedTransform_ = nullptr;
};

}  // namespace Brisel
