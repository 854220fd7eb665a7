/*
 * Keeps the owned items in a list and mirrors it to the preferences as one JSON record. Additions
 * pass through AddItemWithoutSave, which sends gold to the player record, checks the range and
 * updates or creates the entry; the public AddItem methods then save. Find is the shared lookup,
 * and its result points into itemList, so it must not be kept across an insertion.
 */
#include "template/records/stored/InventoryMgr.h"

#include "engine/base/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "template/records/config/GameConst.h"
#include "template/records/stored/Counts.h"
#include "template/records/stored/InventorySaveData.h"
#include "template/records/stored/UserDataMgr.h"

void InventoryMgr::OnInit() {
    if (Engine::PlayerPrefs::HasKey(GameConst::INVENTORY_DATA)) LoadData();
}

void InventoryMgr::LoadData() {
    if (Engine::PlayerPrefs::HasKey(GameConst::INVENTORY_DATA))
        Parse(Engine::PlayerPrefs::GetString(GameConst::INVENTORY_DATA));
    else
        itemList.clear();
}

// Replaces the whole list, never merges. One unreadable entry fails the stored list as a whole, so
// the inventory becomes empty while JsonRecord sets the text aside.
void InventoryMgr::Parse(const std::string& data) {
    std::optional<InventorySaveData> read =
        JsonRecord::Parse<InventorySaveData>(GameConst::INVENTORY_DATA, data);
    itemList = read ? std::move(read->itemList) : std::vector<ItemData>();
}

void InventoryMgr::SaveData() {
    InventorySaveData save;
    save.itemList = itemList;
    JsonRecord::Save(GameConst::INVENTORY_DATA, save);
}

ItemData* InventoryMgr::Find(int itemId) {
    for (ItemData& item : itemList)
        if (item.Id == itemId) return &item;
    return nullptr;
}

const ItemData* InventoryMgr::Find(int itemId) const {
    // Reuses the other overload, which changes nothing itself; the result is const again on
    // return.
    return const_cast<InventoryMgr*>(this)->Find(itemId);
}

void InventoryMgr::AddItemWithoutSave(int itemId, int count) {
    // Gold returns before the lookup, so this method never creates a list entry for it.
    if (itemId == GameConst::ITEM_GOLD_1) {
        UserDataMgr::Instance()->AddGold(count);
        return;
    }
    ItemData* entry = Find(itemId);
    // A missing entry counts as 0. An entry at 2147483647 refuses +1 and keeps its value.
    std::optional<int> next = Counts::Add(entry ? entry->Num : 0, count);
    if (!next) {
        Engine::Debug::LogError(
            Engine::Format("InventoryMgr: item {0} count {1} + {2} leaves the 32-bit range; refused", itemId,
                           entry ? entry->Num : 0, count));
        return;
    }
    // Tickets are counted in the player record and in the list; the two move together or not at all.
    if (itemId == 2 && !UserDataMgr::Instance()->AddTicket(count)) return;
    // Reached only once the range check and, for tickets, the player record have accepted the
    // change.
    if (entry)
        entry->Num = *next;
    else
        itemList.emplace_back(itemId, 1, count);
}

void InventoryMgr::AddItem(int itemId, int count) {
    AddItemWithoutSave(itemId, count);
    SaveData();
}

// Saves once after the whole batch; a refused item is skipped and the rest are still added.
void InventoryMgr::AddItem(const std::vector<ItemData>& items) {
    for (const ItemData& item : items) AddItemWithoutSave(item.Id, item.Num);
    SaveData();
}

bool InventoryMgr::UseItem(int itemId, int count) {
    ItemData* entry = Find(itemId);
    if (!entry) return false;
    Engine::Debug::Log(Engine::Format("itemList[i].Num: {0}", entry->Num));
    // With 5 held, using 3 leaves 2 and using 6 is refused. An entry that reaches 0 stays in the
    // list.
    if (entry->Num < count) return false;
    // Widened before negation, because the lowest 32-bit value has no positive counterpart in an
    // int.
    std::optional<int> next = Counts::Add(entry->Num, -static_cast<std::int64_t>(count));
    if (!next) {
        Engine::Debug::LogError(
            Engine::Format("InventoryMgr: item {0} count {1} - {2} leaves the 32-bit range; refused", itemId,
                           entry->Num, count));
        return false;
    }
    entry->Num = *next;
    SaveData();
    return true;
}

bool InventoryMgr::CanUseItem(int itemId, int count) const {
    const ItemData* entry = Find(itemId);
    return entry && entry->Num >= count;
}

// Sets the count outright instead of adding to it, without the range check or the player record.
void InventoryMgr::CheatItem(int itemId, int count) {
    if (ItemData* entry = Find(itemId))
        entry->Num = count;
    else
        itemList.emplace_back(itemId, 1, count);
    SaveData();
}

ItemData InventoryMgr::GetItemData(int itemId) const {
    if (const ItemData* entry = Find(itemId)) return *entry;
    Engine::Debug::Log(Engine::Format("GetItemData NotFound {0}", itemId));
    // Lets callers read Num without testing for a missing item.
    return ItemData(itemId, 1, 0);
}
