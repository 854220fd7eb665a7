#pragma once

#include <nlohmann/json_fwd.hpp>

// One item and its count. A stored entry that lacks a key reads that key as 1.
struct ItemData {
    int Id = 1;
    int Num = 1;
    int SubType = 1;

    ItemData() = default;
    ItemData(int id, int num) : Id(id), Num(num) {}
    ItemData(int id, int subType, int num) : Id(id), Num(num), SubType(subType) {}
    bool operator==(const ItemData&) const = default;
};

void from_json(const nlohmann::json& j, ItemData& item);
void to_json(nlohmann::json& j, const ItemData& item);
