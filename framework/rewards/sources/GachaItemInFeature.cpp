/*
 * Picks one special item at random, or hands the request to the alternative source when the item
 * is owned already.
 */
#include "framework/rewards/sources/GachaItemInFeature.h"

#include <string>

#include "engine/base/Log.h"
#include "framework/rewards/sources/SourceFields.h"
#include "framework/utils/RandomSource.h"

namespace Vantix::SourceInGame {

Systems::ResourceInGameStruct GachaItemInFeature::GenerateValue() {
    if (CheckOwned()) {
        // A record the alternative builds with Record grants through that source, not through the
        // empty ApplyReward of this class.
        if (alternativeResource) return alternativeResource->GenerateValue();
        Engine::Debug::LogError("GachaItemInFeature: the item is owned and there is no alternative reward");
        return {};
    }
    if (icons.empty()) {
        Engine::Debug::LogError("GachaItemInFeature: no item icons to pick from");
        return {};
    }
    // The upper bound is excluded: three icons give an index of 0, 1 or 2, which also becomes the
    // record's value.
    int k = RandomSource::Range(0, static_cast<int>(icons.size()));
    Systems::ResourceInGameStruct record = Record(icons[k], k);
    record.special = 1;
    return record;
}

void GachaItemInFeature::Read(const nlohmann::json& j) {
    icons = SourceFields::Icons(j, "icons");
    if (auto it = j.find("alternativeResource"); it != j.end() && it->is_string())
        alternativeResource = UnitInFeature::Load(it->get<std::string>());
}

}  // namespace Vantix::SourceInGame
