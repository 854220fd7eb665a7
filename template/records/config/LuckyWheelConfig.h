#pragma once

#include <map>
#include <vector>

#include "template/records/config/ConfigRecords.h"

// An alternative lucky-wheel table, by list and by item id.
class LuckyWheelConfig {
public:
    std::vector<LWGiftData> giftDataList;
    std::map<int, LWGiftData> giftDataDict;

    void LoadConfig();
    // A repeated item id keeps its first record (one log line).
    void ConvertData();
    const LWGiftData* GetGiftConfigData(int itemId) const;
};
