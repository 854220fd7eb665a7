/*
 * Reads the shop table into a list and builds a map of copies by id, which serves the lookups. The
 * pointers returned point into the map, not the list.
 */
#include "template/records/config/ShopConfig.h"

#include "engine/base/Log.h"
#include "template/records/config/GameConst.h"

void ShopConfig::LoadConfig() {
    Engine::Debug::Log("ShopConfig LoadConfig");
    itemConfigDatas = ReadConfigTable<ItemConfigData>(GameConst::GameConfig::SHOP);
    // Has to follow the read, since it builds the map from the list just filled.
    ConvertData();
}

void ShopConfig::ConvertData() {
    for (const ItemConfigData& item : itemConfigDatas)
        if (!itemDictionary.emplace(item.Id, item).second)
            Engine::Debug::LogError(
                Engine::Format("ShopConfig: item id {0} is repeated; the first is kept", item.Id));
}

const ItemConfigData* ShopConfig::GetItemConfigData(int id) const {
    auto it = itemDictionary.find(id);
    if (it != itemDictionary.end()) return &it->second;
    Engine::Debug::LogError(Engine::Format("GetItemConfigData NotFound {0}", id));
    return nullptr;
}
