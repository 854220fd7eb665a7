#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/rewards/sources/GachaSpecialInFeature.h"

namespace Vantix::SourceInGame {

// A random special item, one of `icons`; its record's value is the item's index and it grants
// nothing itself. When the item is owned already, `alternativeResource` gives the reward instead.
class GachaItemInFeature : public GachaSpecialInFeature {
public:
    std::vector<std::shared_ptr<Engine::Sprite>> icons;
    std::shared_ptr<UnitInFeature> alternativeResource;

    Systems::ResourceInGameStruct GenerateValue() override;
    void ApplyReward(int value, int bonusFactor) override {}

protected:
    // "alternativeResource" names another source asset by its resource path.
    void Read(const nlohmann::json& j) override;
};

}  // namespace Vantix::SourceInGame
