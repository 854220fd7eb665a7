/*
 * Builds the item picture list from JSON rows and searches it by item id, first match first.
 * Reading replaces the old list.
 */
#include "template/records/config/ItemImageSO.h"

#include <nlohmann/json.hpp>

#include "engine/render/Sprite.h"

std::shared_ptr<Engine::Sprite> ItemImageSO::GetItemImage(int itemId) const {
    for (const ItemImageData& row : datas)
        if (row.itemId == itemId) return row.sprite;
    return nullptr;
}

void from_json(const nlohmann::json& j, ItemImageSO& so) {
    so.datas.clear();
    for (const auto& row : j.value("datas", nlohmann::json::array())) {
        ItemImageSO::ItemImageData data;
        data.itemId = row.value("itemId", 0);
        std::string sprite = row.value("sprite", std::string());
        // A row without a path keeps a null sprite, so its lookup gives the same result as an
        // unknown id.
        if (!sprite.empty()) data.sprite = Engine::Sprite::Load(sprite);
        so.datas.push_back(std::move(data));
    }
}
