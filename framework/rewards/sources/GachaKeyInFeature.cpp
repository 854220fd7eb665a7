/*
 * Rolls a random number of keys for a record and pays keys out when that record is applied.
 */
#include "framework/rewards/sources/GachaKeyInFeature.h"

#include "framework/data/DataManager.h"
#include "framework/rewards/sources/SourceFields.h"

namespace Vantix::SourceInGame {

Systems::ResourceInGameStruct GachaKeyInFeature::GenerateValue() {
    // With minValue 1, maxValue 5 and factor 10 the record holds 10, 20, 30 or 40.
    return Record(icon, SourceFields::RandomAmount(minValue, maxValue, factor));
}

void GachaKeyInFeature::ApplyReward(int amount, int bonusFactor) {
    DataManager::Earn_Key(amount * bonusFactor);
}

void GachaKeyInFeature::Read(const nlohmann::json& j) {
    minValue = j.value("minValue", minValue);
    maxValue = j.value("maxValue", maxValue);
    factor = j.value("factor", factor);
    icon = SourceFields::Icon(j, "icon");
}

}  // namespace Vantix::SourceInGame
