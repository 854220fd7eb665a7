#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/tween/Motion.h"
#include "framework/boxes/FeatureBox.h"
#include "framework/pool/ResourceInGameStruct.h"
#include "framework/rewards/ItemInRewardBox.h"

namespace Vantix::Tools::UI {
class AdsButton;
}

namespace Vantix::Features::Reward {

// The reward list screen: pooled rows that pop in one after another, granted once, plain or
// doubled.
class RewardBox : public FeatureBox<RewardBox> {
public:
    const Engine::Template* ItemTemplate = nullptr;
    Engine::Ref<Engine::Transform> ItemContent;
    Engine::Ref<Tools::UI::AdsButton> adsButton;
    std::vector<Engine::Ref<ItemInRewardBox>> itemsSpawned;
    Engine::Motion::Sequence animationSeq;
    float delay = 0;

    // Shows the records as rows, 0.1 s apart; rows shown before go back to the pool first.
    void Reward(const std::vector<Systems::ResourceInGameStruct>& list);
    // Grants every row once (twice the amount for ClaimX2); later presses grant nothing until the
    // box is given rewards again.
    void Claim();
    void ClaimX2();
    bool Claimed() const { return claimed_; }

    void OnClose() override;

private:
    void Grant(int factor);
    void ReturnRows();
    bool claimed_ = false;
};

}  // namespace Vantix::Features::Reward
