#pragma once

#include <functional>
#include <memory>

#include "engine/render/Sprite.h"

namespace Vantix::Systems {

// A reward as the reward sources hand it out: what to show, how much, and how to apply it.
struct ResourceInGameStruct {
    std::shared_ptr<Engine::Sprite> icon;
    int value = 0;
    int special = 0;  // a flag: only the lowest bit is read
    std::function<void(int, int)> applyAction;
};

}  // namespace Vantix::Systems
