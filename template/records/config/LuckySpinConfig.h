#pragma once

#include <vector>

#include "template/records/config/ConfigRecords.h"

// The lucky wheel's sectors and their weighted pick.
class LuckySpinConfig {
public:
    std::vector<LuckySpinGiftData> giftList;

    void LoadConfig();
    // The first record with the id, else the first record; null for an empty table.
    const LuckySpinGiftData* GetGiftConfig(int id) const;
    std::vector<ItemData> GetItemList(int id) const;
    // A weighted pick by Rate with the framework's random numbers.
    const LuckySpinGiftData* GetRandomGift() const;
    // The record a draw r in [0, total rate) picks: the first whose running sum of rates is above
    // r, else the last.
    const LuckySpinGiftData* GiftForDraw(int r) const;
};
