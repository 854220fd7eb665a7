/*
 * Wraps the item list in a record, so that JsonRecord stores it as an object with the key
 * "itemList".
 */
#pragma once

#include <tuple>
#include <vector>

#include "template/records/config/ItemData.h"
#include "template/records/stored/JsonRecord.h"

// The inventory as stored under "INVENTORY_DATA".
struct InventorySaveData {
    std::vector<ItemData> itemList;

    static constexpr auto Fields() {
        return std::tuple{JsonRecord::Field("itemList", &InventorySaveData::itemList)};
    }
};
