#pragma once

#include "engine/base/Vector3.h"
#include "engine/core/Component.h"

namespace Engine {
class Transform;
}

namespace Ostrel::Core {

// A control point of the curve of the edge that is its parent.
class SmoothPoint : public Engine::Component {
public:
    Engine::Transform* GetTransform();
    Engine::Vector3 GetPosition();

private:
    Engine::Transform* cachedTransform_ = nullptr;
};

}  // namespace Ostrel::Core
