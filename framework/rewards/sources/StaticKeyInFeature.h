#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "framework/rewards/sources/UnitInFeature.h"

namespace Vantix::SourceInGame {

// A fixed amount of keys.
class StaticKeyInFeature : public UnitInFeature {
public:
    int value = 1;
    std::shared_ptr<Engine::Sprite> icon;

    Systems::ResourceInGameStruct GenerateValue() override { return Record(icon, value); }
    void ApplyReward(int amount, int bonusFactor) override;

protected:
    void Read(const nlohmann::json& j) override;
};

}  // namespace Vantix::SourceInGame
