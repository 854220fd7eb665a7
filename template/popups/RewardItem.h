#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "template/records/config/ItemData.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine
class RewardItemSO;

// One row of the reward popup: the item's picture and "x" with its count.
class RewardItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Label> numText;
    std::shared_ptr<const RewardItemSO> itemConfig;

    void LoadData(const ItemData& data);
};
