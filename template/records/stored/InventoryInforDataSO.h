#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "template/records/stored/RewardItemSO.h"

namespace Engine {
class Sprite;
}

// The inventory's normal and glowing icons by item id (data asset "data/InventoryInforDataSO":
// rows of "ItemID", "NormalIcon" and "GlowIcon" sprite paths). A look-up without a row for the id
// falls back to the first row.
class InventoryInforDataSO {
public:
    static constexpr const char* PATH = "data/InventoryInforDataSO";

    struct InventoryInfor {
        int ItemID = 0;
        std::shared_ptr<Engine::Sprite> NormalIcon;
        std::shared_ptr<Engine::Sprite> GlowIcon;
    };

    static std::shared_ptr<const InventoryInforDataSO> Load();

    const std::vector<InventoryInfor>& InventoryInforList() const { return inventoryInforList; }
    // Null only for an empty table.
    const InventoryInfor* GetInventoryInfor(int id) const;
    std::shared_ptr<Engine::Sprite> GetNormalIcon(int id) const;
    std::shared_ptr<Engine::Sprite> GetGlowIcon(int id) const;
    // By an item-type number, which names the row of the same ItemID.
    std::shared_ptr<Engine::Sprite> GetNormalIcon(ItemType itemType) const;
    std::shared_ptr<Engine::Sprite> GetGlowIcon(ItemType itemType) const;

private:
    std::vector<InventoryInfor> inventoryInforList;
    friend void from_json(const nlohmann::json& j, InventoryInforDataSO& so);
};

void from_json(const nlohmann::json& j, InventoryInforDataSO& so);
