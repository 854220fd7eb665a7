/*
 * Rolls a random sum of money for a record and pays money out when that record is applied.
 */
#include "framework/rewards/sources/GachaMoneyInFeature.h"

#include "framework/data/DataManager.h"
#include "framework/rewards/sources/SourceFields.h"

namespace Vantix::SourceInGame {

Systems::ResourceInGameStruct GachaMoneyInFeature::GenerateValue() {
    return Record(icon, SourceFields::RandomAmount(minValue, maxValue, factor));
}

void GachaMoneyInFeature::ApplyReward(int amount, int bonusFactor) {
    // A rolled amount already includes factor, so only the bonus multiplies here: 30 with a
    // bonusFactor of 2 earns 60.
    DataManager::Earn_Money(amount * bonusFactor);
}

void GachaMoneyInFeature::Read(const nlohmann::json& j) {
    minValue = j.value("minValue", minValue);
    maxValue = j.value("maxValue", maxValue);
    factor = j.value("factor", factor);
    icon = SourceFields::Icon(j, "icon");
}

}  // namespace Vantix::SourceInGame
