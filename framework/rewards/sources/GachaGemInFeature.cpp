/*
 * Gives a random amount of gems as a class of its own, drawing it in GenerateValue and paying it
 * straight into the gem wallet.
 */
#include "framework/rewards/sources/GachaGemInFeature.h"

#include "framework/data/DataManager.h"
#include "framework/rewards/sources/SourceFields.h"

namespace Vantix::SourceInGame {

Systems::ResourceInGameStruct GachaGemInFeature::GenerateValue() {
    return Record(icon, SourceFields::RandomAmount(minValue, maxValue, factor));
}

void GachaGemInFeature::ApplyReward(int amount, int bonusFactor) {
    // The bonus multiplies the amount already drawn: 30 gems with a factor of 2 pay 60.
    DataManager::Earn_Gem(amount * bonusFactor);
}

void GachaGemInFeature::Read(const nlohmann::json& j) {
    // Keys left out of the JSON keep the fields' current numbers.
    minValue = j.value("minValue", minValue);
    maxValue = j.value("maxValue", maxValue);
    factor = j.value("factor", factor);
    icon = SourceFields::Icon(j, "icon");
}

}  // namespace Vantix::SourceInGame
