/*
 * Reads a fixed ticket amount from the asset and pays it out in tickets.
 */
#include "framework/rewards/sources/StaticTicketInFeature.h"

#include "framework/data/DataManager.h"
#include "framework/rewards/sources/SourceFields.h"

namespace Vantix::SourceInGame {

void StaticTicketInFeature::ApplyReward(int amount, int bonusFactor) {
    // The bonus scales the grant only; the stored value is unchanged.
    DataManager::Earn_Ticket(amount * bonusFactor);
}

void StaticTicketInFeature::Read(const nlohmann::json& j) {
    value = j.value("value", value);
    icon = SourceFields::Icon(j, "icon");
}

}  // namespace Vantix::SourceInGame
