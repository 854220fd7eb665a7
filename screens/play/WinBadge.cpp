/*
 * Restarts the pop from scale zero on each enable; both handlers kill the running tween, so an old
 * pop does not carry on.
 */
#include "screens/play/WinBadge.h"

#include "engine/core/Transform.h"

namespace Ostrel::Box {

void WinBadge::OnEnable() {
    pop_.Kill();
    transform()->SetLocalScale(Engine::Vector3::Zero());
    pop_ = Engine::Motion::Scale(transform(), 1.0f, popTime).Ease(Engine::Ease::OutBack).EndDelay(holdTime);
    pop_.OnComplete([this] {
        if (onEnd) onEnd();
    });
}

void WinBadge::OnDisable() {
    pop_.Kill();
}

}  // namespace Ostrel::Box
