/*
 * Loads a table of item icons from a JSON asset and looks them up by item id. from_json resolves
 * the sprite paths while reading, so a lookup only scans the rows and hands out a shared pointer.
 * The ItemType overloads convert to the number and use the same scan.
 */
#include "template/records/stored/InventoryInforDataSO.h"

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

std::shared_ptr<const InventoryInforDataSO> InventoryInforDataSO::Load() {
    return Engine::Resources::LoadAsset<InventoryInforDataSO>(PATH);
}

const InventoryInforDataSO::InventoryInfor* InventoryInforDataSO::GetInventoryInfor(int id) const {
    // The first match wins, so a repeated ItemID hides the later rows.
    for (const InventoryInfor& row : inventoryInforList)
        if (row.ItemID == id) return &row;
    return inventoryInforList.empty() ? nullptr : &inventoryInforList.front();
}

std::shared_ptr<Engine::Sprite> InventoryInforDataSO::GetNormalIcon(int id) const {
    const InventoryInfor* row = GetInventoryInfor(id);
    // Null can also mean that the row was found but has no icon; the fallback to the first row
    // covers missing ids, not missing icons.
    return row ? row->NormalIcon : nullptr;
}

std::shared_ptr<Engine::Sprite> InventoryInforDataSO::GetGlowIcon(int id) const {
    const InventoryInfor* row = GetInventoryInfor(id);
    return row ? row->GlowIcon : nullptr;
}

std::shared_ptr<Engine::Sprite> InventoryInforDataSO::GetNormalIcon(ItemType itemType) const {
    return GetNormalIcon(static_cast<int>(itemType));
}

std::shared_ptr<Engine::Sprite> InventoryInforDataSO::GetGlowIcon(ItemType itemType) const {
    return GetGlowIcon(static_cast<int>(itemType));
}

void from_json(const nlohmann::json& j, InventoryInforDataSO& so) {
    // Rows are appended below, so without this a second read into the same object would keep the
    // old ones.
    so.inventoryInforList.clear();
    auto sprite = [](const nlohmann::json& row, const char* key) -> std::shared_ptr<Engine::Sprite> {
        std::string path = row.value(key, std::string());
        // A missing or empty path gives a null icon without trying to load a sprite.
        return path.empty() ? nullptr : Engine::Sprite::Load(path);
    };
    for (const auto& row : j.value("inventoryInforList", nlohmann::json::array()))
        so.inventoryInforList.push_back(
            {row.value("ItemID", 0), sprite(row, "NormalIcon"), sprite(row, "GlowIcon")});
}
