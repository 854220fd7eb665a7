/*
 * Reads a fixed sum from the asset and pays it out in money.
 */
#include "framework/rewards/sources/StaticMoneyInFeature.h"

#include "framework/data/DataManager.h"
#include "framework/rewards/sources/SourceFields.h"

namespace Vantix::SourceInGame {

void StaticMoneyInFeature::ApplyReward(int amount, int bonusFactor) {
    DataManager::Earn_Money(amount * bonusFactor);
}

void StaticMoneyInFeature::Read(const nlohmann::json& j) {
    // Without the key, the default of 100 from the class declaration stays.
    value = j.value("value", value);
    icon = SourceFields::Icon(j, "icon");
}

}  // namespace Vantix::SourceInGame
