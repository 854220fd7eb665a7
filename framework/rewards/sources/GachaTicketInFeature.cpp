/*
 * Rolls a random number of tickets for a record and pays tickets out when that record is applied.
 */
#include "framework/rewards/sources/GachaTicketInFeature.h"

#include "framework/data/DataManager.h"
#include "framework/rewards/sources/SourceFields.h"

namespace Vantix::SourceInGame {

Systems::ResourceInGameStruct GachaTicketInFeature::GenerateValue() {
    return Record(icon, SourceFields::RandomAmount(minValue, maxValue, factor));
}

void GachaTicketInFeature::ApplyReward(int amount, int bonusFactor) {
    DataManager::Earn_Ticket(amount * bonusFactor);
}

void GachaTicketInFeature::Read(const nlohmann::json& j) {
    // A missing key leaves the field as it was, while a string in place of the number throws.
    minValue = j.value("minValue", minValue);
    maxValue = j.value("maxValue", maxValue);
    factor = j.value("factor", factor);
    icon = SourceFields::Icon(j, "icon");
}

}  // namespace Vantix::SourceInGame
