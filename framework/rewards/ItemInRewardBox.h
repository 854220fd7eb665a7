#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/pool/ResourceInGameStruct.h"

namespace Vantix::Features::Reward {

// One row of the reward box: the reward's icon and amount (no amount for a special item).
class ItemInRewardBox : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Label> title;
    Systems::ResourceInGameStruct m_data;

    void SetInfo(const Systems::ResourceInGameStruct& data);
    void ApplyReward() { ApplyRewardWithBonus(1); }
    void ApplyRewardWithBonus(int factor);
};

}  // namespace Vantix::Features::Reward
