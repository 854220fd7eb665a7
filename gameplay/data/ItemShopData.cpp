/*
 * Turns the shop catalogue's JSON into an ItemShopData: the format is checked first, then the pens
 * and after them the backgrounds are read field by field into their own lists. Both loops build a
 * path such as pensInShop[2] for the entry at hand and pass it to the DataJson readers along with
 * the field name. File order is kept, because an item's position is its identity.
 */
#include "gameplay/data/ItemShopData.h"

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "gameplay/data/DataJson.h"

namespace Ostrel::Data {
namespace {

// The order must match ItemShopState, because the lookup result is cast straight to that enum:
// "Owned" is entry 1 here and ItemShopState::Owned is 1. The two lists below follow their enums in
// the same way.
constexpr std::initializer_list<const char*> kStates = {"Choosed", "Owned", "UnOwned"};
constexpr std::initializer_list<const char*> kPurchases = {"UseCoin", "WatchAds", "UnlockByLevel"};
constexpr std::initializer_list<const char*> kBgTypes = {"Nothing",     "Cosmos", "CosmosTwo",
                                                         "CosmosThree", "Paper",  "PaperTwo"};

std::string At(const char* list, size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

// Builds a new Material on each call, so two pens do not share one even when their JSON is equal.
// The nested path becomes, for example, pensInShop[2].material.
std::shared_ptr<Engine::Material> ReadMaterial(const nlohmann::json& j, const std::string& where) {
    const auto& m = DataJson::Field(j, "material", where);
    std::string at = where + ".material";
    auto material = std::make_shared<Engine::Material>();
    material->name = DataJson::String(m, "name", at);
    material->mainTexture = DataJson::Sprite(m, "texture", at);
    material->color = DataJson::Color(m, "color", at);
    return material;
}

}  // namespace

// Items are appended and nothing is cleared, so data has to arrive empty: with 3 pens already in
// it, entry 0 of the file would become position 3.
void from_json(const nlohmann::json& j, ItemShopData& data) {
    DataJson::CheckFormat(j);
    const auto& pens = DataJson::Array(j, "pensInShop", "");
    for (size_t i = 0; i < pens.size(); ++i) {
        const auto& p = pens[i];
        std::string where = At("pensInShop", i);
        OStruct::PenInShopStruct pen;
        pen.defaultState =
            static_cast<OEnum::ItemShopState>(DataJson::Enum(p, "defaultState", where, kStates));
        pen.typePurchase =
            static_cast<OEnum::ItemShopTypePurchase>(DataJson::Enum(p, "typePurchase", where, kPurchases));
        pen.sprite = DataJson::Sprite(p, "sprite", where);
        pen.material = ReadMaterial(p, where);
        pen.line = DataJson::Sprite(p, "line", where);
        pen.color = DataJson::Color(p, "color", where);
        pen.dotColor = DataJson::Color(p, "dotColor", where);
        pen.lineScale = DataJson::Float(p, "lineScale", where);
        pen.value = DataJson::Int(p, "value", where);
        data.pensInShop.push_back(std::move(pen));
    }
    const auto& bgs = DataJson::Array(j, "bgsInShop", "");
    for (size_t i = 0; i < bgs.size(); ++i) {
        const auto& b = bgs[i];
        std::string where = At("bgsInShop", i);
        OStruct::BGInShopStruct bg;
        bg.defaultState =
            static_cast<OEnum::ItemShopState>(DataJson::Enum(b, "defaultState", where, kStates));
        bg.typePurchase =
            static_cast<OEnum::ItemShopTypePurchase>(DataJson::Enum(b, "typePurchase", where, kPurchases));
        bg.sprite = DataJson::Sprite(b, "sprite", where);
        bg.bgTypeEffect = static_cast<OEnum::BGType>(DataJson::Enum(b, "bgTypeEffect", where, kBgTypes));
        bg.bgEffect = DataJson::String(b, "bgEffect", where);
        bg.specialEndgame = DataJson::String(b, "specialEndgame", where);
        bg.color = DataJson::Color(b, "color", where);
        bg.value = DataJson::Int(b, "value", where);
        data.bgsInShop.push_back(std::move(bg));
    }
}

}  // namespace Ostrel::Data
