/*
 * Fills the collection table from parsed JSON, one card per element in file order, appending to
 * whatever the table already holds.
 */
#include "gameplay/data/CollectionSO.h"

#include "engine/render/Sprite.h"
#include "gameplay/data/DataJson.h"

namespace Ostrel::Data {

void from_json(const nlohmann::json& j, CollectionSO& table) {
    DataJson::CheckFormat(j);
    const auto& cards = DataJson::Array(j, "Collections", "");
    for (size_t i = 0; i < cards.size(); ++i) {
        // Positions in messages count from 0, so the second card is Collections[1].
        std::string where = "Collections[" + std::to_string(i) + "]";
        table.Collections.push_back(
            {DataJson::Int(cards[i], "level", where), DataJson::Sprite(cards[i], "sprite", where)});
    }
}

}  // namespace Ostrel::Data
