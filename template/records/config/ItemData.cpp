/*
 * Converts an item to and from a JSON object: writing stores all three keys, while {"Id": 7} reads
 * as Id 7, Num 1, SubType 1.
 */
#include "template/records/config/ItemData.h"

#include <nlohmann/json.hpp>

void from_json(const nlohmann::json& j, ItemData& item) {
    item = ItemData();
    item.Id = j.value("Id", 1);
    item.Num = j.value("Num", 1);
    item.SubType = j.value("SubType", 1);
}

void to_json(nlohmann::json& j, const ItemData& item) {
    j = nlohmann::json{{"Id", item.Id}, {"Num", item.Num}, {"SubType", item.SubType}};
}
