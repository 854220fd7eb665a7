#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
}
class RewardItemSO;

// An item's picture at its native size, for the effects that fly items to their counters.
class FlyingItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> icon;
    std::shared_ptr<const RewardItemSO> itemConfig;

    Engine::Image* Icon() const { return icon.Get(); }
    void LoadData(int itemId);
    // The sub-type does not choose a picture.
    void LoadData(int itemId, int subType);
};
