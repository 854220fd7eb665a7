#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "services/leaderboard/LeaderboardItemSO.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine
class ItemImageSO;

// One line of the leaderboard reward popup: the item's picture and "x" with its amount.
class LeaderboardRewardItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Label> amountText;
    std::shared_ptr<const ItemImageSO> itemImageSO;

    void LoadData(const LeaderboardGift& gift);
};
