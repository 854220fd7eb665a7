#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "gameplay/data/ReachLevelStruct.h"

namespace Ostrel::Data {

// The steps of one reach-level track. Entry 0 is the track's starting point; entry k (k >= 1)
// is its k-th reward, and the stored track index names the entry in progress.
class ReachLevelSO {
public:
    std::vector<OStruct::ReachLevelStruct> data;

    static constexpr const char* kPencilPath = "data/ReachPencil";
    static constexpr const char* kBackgroundPath = "data/ReachBackground";
};

void from_json(const nlohmann::json& j, ReachLevelSO& table);

}  // namespace Ostrel::Data
