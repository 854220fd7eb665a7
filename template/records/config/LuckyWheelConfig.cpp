/*
 * Reads the gift table into a list, then indexes copies of its records by ItemId for lookup.
 * Because the map holds copies, a later edit to giftDataList does not reach GetGiftConfigData.
 */
#include "template/records/config/LuckyWheelConfig.h"

#include "engine/base/Log.h"
#include "template/records/config/GameConst.h"

void LuckyWheelConfig::LoadConfig() {
    Engine::Debug::Log("LuckyWheelConfig LoadConfig");
    giftDataList = ReadConfigTable<LWGiftData>(GameConst::GameConfig::LUCKY_WHEEL);
    ConvertData();
}

void LuckyWheelConfig::ConvertData() {
    // emplace leaves an existing key untouched and reports false in second, which triggers the log
    // line.
    for (const LWGiftData& gift : giftDataList)
        if (!giftDataDict.emplace(gift.ItemId, gift).second)
            Engine::Debug::LogError(
                Engine::Format("LuckyWheelConfig: item id {0} is repeated; the first is kept", gift.ItemId));
}

const LWGiftData* LuckyWheelConfig::GetGiftConfigData(int itemId) const {
    auto it = giftDataDict.find(itemId);
    return it == giftDataDict.end() ? nullptr : &it->second;
}
