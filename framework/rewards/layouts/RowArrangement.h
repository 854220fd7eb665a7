#pragma once

#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"

namespace Vantix::Features::Reward {

// Lays the active children of its element out in centred rows of `perRow` cells, top row first:
// the reward box's rows come and go through the pool, so their places follow the count.
class RowArrangement : public Engine::Behaviour {
public:
    Engine::Vector2 cell{250, 300};
    int perRow = 3;

    void LateUpdate() override;
};

}  // namespace Vantix::Features::Reward
