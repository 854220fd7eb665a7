#pragma once

#include <tuple>

#include "template/records/stored/JsonRecord.h"
#include "template/shop/FreeBoxData.h"

// The template shop's stored record, under "SHOP_DATA".
struct ShopSaveData {
    FreeBoxData freeBoxData;

    static constexpr auto Fields() {
        return std::tuple{JsonRecord::Field("freeBoxData", &ShopSaveData::freeBoxData)};
    }
};
