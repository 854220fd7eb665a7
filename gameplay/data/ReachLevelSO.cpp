/*
 * Reads a reach-level table from JSON, appending one step per array entry in file order, since the
 * stored track index refers to entries by position.
 */
#include "gameplay/data/ReachLevelSO.h"

#include "gameplay/data/DataJson.h"

namespace Ostrel::Data {

void from_json(const nlohmann::json& j, ReachLevelSO& table) {
    DataJson::CheckFormat(j);
    const auto& steps = DataJson::Array(j, "data", "");
    for (size_t i = 0; i < steps.size(); ++i) {
        std::string where = "data[" + std::to_string(i) + "]";
        table.data.push_back(
            {DataJson::Int(steps[i], "unlockInLevel", where), DataJson::Int(steps[i], "skinIndex", where)});
    }
}

}  // namespace Ostrel::Data
