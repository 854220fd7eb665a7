/*
 * Reads a fixed key amount from the asset and pays it out in keys.
 */
#include "framework/rewards/sources/StaticKeyInFeature.h"

#include "framework/data/DataManager.h"
#include "framework/rewards/sources/SourceFields.h"

namespace Vantix::SourceInGame {

void StaticKeyInFeature::ApplyReward(int amount, int bonusFactor) {
    // An amount of 3 with a bonusFactor of 2 earns 6.
    DataManager::Earn_Key(amount * bonusFactor);
}

void StaticKeyInFeature::Read(const nlohmann::json& j) {
    value = j.value("value", value);
    icon = SourceFields::Icon(j, "icon");
}

}  // namespace Vantix::SourceInGame
