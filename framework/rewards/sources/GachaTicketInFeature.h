#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "framework/rewards/sources/UnitInFeature.h"

namespace Vantix::SourceInGame {

// A random amount of tickets: minValue up to but not including maxValue, times factor.
class GachaTicketInFeature : public UnitInFeature {
public:
    int minValue = 1;
    int maxValue = 1;
    int factor = 1;
    std::shared_ptr<Engine::Sprite> icon;

    Systems::ResourceInGameStruct GenerateValue() override;
    void ApplyReward(int amount, int bonusFactor) override;

protected:
    void Read(const nlohmann::json& j) override;
};

}  // namespace Vantix::SourceInGame
