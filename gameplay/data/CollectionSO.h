#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "gameplay/data/CollectionStruct.h"

namespace Ostrel::Data {

// The collection table, one entry per special level of the classic list.
class CollectionSO {
public:
    std::vector<OStruct::CollectionStruct> Collections;

    static constexpr const char* kPath = "data/CollectionData";
};

void from_json(const nlohmann::json& j, CollectionSO& table);

}  // namespace Ostrel::Data
