#pragma once

#include <map>
#include <vector>

#include "template/records/config/ConfigRecords.h"

// The template shop's items, by list and by id.
class ShopConfig {
public:
    std::vector<ItemConfigData> itemConfigDatas;
    std::map<int, ItemConfigData> itemDictionary;

    void LoadConfig();
    // A repeated id keeps its first record (one log line).
    void ConvertData();
    // Null, with an error line, for an unknown id.
    const ItemConfigData* GetItemConfigData(int id) const;
};
