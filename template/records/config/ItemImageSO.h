#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {
class Sprite;
}

// Item pictures by item id (a data asset: rows of "itemId" and a "sprite" path).
class ItemImageSO {
public:
    struct ItemImageData {
        int itemId = 0;
        std::shared_ptr<Engine::Sprite> sprite;
    };
    std::vector<ItemImageData> datas;

    // The picture of the first row with the id; null when no row has it.
    std::shared_ptr<Engine::Sprite> GetItemImage(int itemId) const;
};

void from_json(const nlohmann::json& j, ItemImageSO& so);
