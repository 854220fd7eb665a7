/*
 * Gives a control point's position through a transform looked up once and then cached, or the zero
 * vector without one.
 */
#include "gameplay/level/SmoothPoint.h"

#include "engine/core/Transform.h"

namespace Ostrel::Core {

Engine::Transform* SmoothPoint::GetTransform() {
    if (!cachedTransform_) cachedTransform_ = transform();
    return cachedTransform_;
}

Engine::Vector3 SmoothPoint::GetPosition() {
    Engine::Transform* t = GetTransform();
    return t ? t->position() : Engine::Vector3{};
}

}  // namespace Ostrel::Core
