#pragma once

#include <tuple>

#include <nlohmann/json_fwd.hpp>

#include "template/records/stored/JsonRecord.h"

// One item and its count. A stored entry that lacks a key reads that key as 1.
struct ItemData {
    int Id = 1;
    int Num = 1;
    int SubType = 1;

    ItemData() = default;
    ItemData(int id, int num) : Id(id), Num(num) {}
    ItemData(int id, int subType, int num) : Id(id), Num(num), SubType(subType) {}
    bool operator==(const ItemData&) const = default;

    static constexpr auto Fields() {
        using JsonRecord::Field;
        return std::tuple{Field("Id", &ItemData::Id), Field("Num", &ItemData::Num),
                          Field("SubType", &ItemData::SubType)};
    }
};

void from_json(const nlohmann::json& j, ItemData& item);
void to_json(nlohmann::json& j, const ItemData& item);
