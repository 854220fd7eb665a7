#pragma once

#include <string>
#include <vector>

#include "framework/singletons/Singleton.h"
#include "template/records/config/ItemData.h"

// The items the player owns, one entry per id, stored under "INVENTORY_DATA" after every change.
// Gold (item 1) goes to the player record only; tickets (item 2) to the player record and the
// list. Counts are taken with their sign; a change past the 32-bit range is refused with one log
// line.
class InventoryMgr : public Singleton<InventoryMgr> {
public:
    std::vector<ItemData> itemList;

    void OnInit() override;
    void LoadData();
    void Parse(const std::string& data);
    void SaveData();

    // The callers save afterwards.
    void AddItemWithoutSave(int itemId, int count);
    void AddItem(int itemId, int count);
    void AddItem(const std::vector<ItemData>& items);
    bool UseItem(int itemId, int count);
    bool CanUseItem(int itemId, int count) const;
    void CheatItem(int itemId, int count);
    // A copy of the first entry with the id; a zero count, not added to the list, when none.
    ItemData GetItemData(int itemId) const;

private:
    ItemData* Find(int itemId);
    const ItemData* Find(int itemId) const;
};
