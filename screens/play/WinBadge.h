#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/tween/Motion.h"

namespace Ostrel::Box {

// The win badge's pop, played each time the badge is shown; `onEnd` runs when it has played.
class WinBadge : public Engine::Behaviour {
public:
    float popTime = 0.35f;
    float holdTime = 0.65f;
    std::function<void()> onEnd;

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Motion::Tween pop_;
};

}  // namespace Ostrel::Box
