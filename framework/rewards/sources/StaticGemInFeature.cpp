/*
 * Reads a fixed gem amount from the asset and pays it out in gems.
 */
#include "framework/rewards/sources/StaticGemInFeature.h"

#include "framework/data/DataManager.h"
#include "framework/rewards/sources/SourceFields.h"

namespace Vantix::SourceInGame {

void StaticGemInFeature::ApplyReward(int amount, int bonusFactor) {
    DataManager::Earn_Gem(amount * bonusFactor);
}

void StaticGemInFeature::Read(const nlohmann::json& j) {
    // Without the key, the amount set at construction stays.
    value = j.value("value", value);
    icon = SourceFields::Icon(j, "icon");
}

}  // namespace Vantix::SourceInGame
