/*
 * Checks the shop catalogue against itself and against the two reach tables, returning one text
 * line per broken rule. Problems passes pens and backgrounds through CheckItems, tests pen scales
 * and background effects, then lets CheckTrack compare each table with its items in both
 * directions. They append to one shared list and none stops the next, so a single call reports
 * problems from all parts; an empty list means no rule was broken.
 */
#include "gameplay/data/CatalogueCheck.h"

#include <set>

#include "gameplay/data/ItemShopData.h"
#include "gameplay/data/ReachLevelSO.h"

namespace Ostrel::Data {
namespace {

using OEnum::ItemShopState;
using OEnum::ItemShopTypePurchase;

std::string At(const char* list, size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

// Works for pens and backgrounds alike, as it needs just defaultState, typePurchase and value.
template <typename Item>
void CheckItems(const std::vector<Item>& items, const char* list, std::vector<std::string>& out) {
    if (items.empty()) {
        out.push_back(std::string(list) + ": the catalogue has no item of this kind");
        return;
    }
    // A save with no stored pen or background index reads as 0, so position 0 has to be the chosen
    // item.
    if (items[0].defaultState != ItemShopState::Choosed)
        out.push_back(At(list, 0) + ".defaultState: the fresh-install choice must be Choosed");
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (i > 0 && item.defaultState == ItemShopState::Choosed)
            out.push_back(At(list, i) + ".defaultState: only position 0 starts chosen");
        // Items unlocked by ads are exempt below: they may keep value 0.
        bool locked = item.defaultState == ItemShopState::UnOwned;
        if (locked && item.typePurchase != ItemShopTypePurchase::WatchAds && item.value <= 0)
            out.push_back(At(list, i) + ".value: a locked item needs a price or a threshold above 0");
    }
}

template <typename Item>
void CheckTrack(const std::vector<Item>& items, const char* list, const ReachLevelSO& track,
                const char* trackName, std::vector<std::string>& out) {
    if (track.data.empty()) {
        out.push_back(std::string(trackName) + ": the table has no starting entry");
        return;
    }
    std::set<int> granted;
    for (size_t k = 1; k < track.data.size(); ++k) {
        const auto& step = track.data[k];
        std::string where = std::string(trackName) + ".data[" + std::to_string(k) + "]";
        // Equal thresholds are reported too: 10 followed by 10 fails, 10 followed by 11 passes.
        if (step.unlockInLevel <= track.data[k - 1].unlockInLevel)
            out.push_back(where + ".unlockInLevel: thresholds must rise");
        // The checks below index items with this position, so a bad one must leave the loop pass
        // here.
        if (step.skinIndex < 0 || static_cast<size_t>(step.skinIndex) >= items.size()) {
            out.push_back(where + ".skinIndex: no such position in " + list);
            continue;
        }
        // insert gives false for a position already in the set; the step still goes through the
        // checks below.
        if (!granted.insert(step.skinIndex).second) out.push_back(where + ".skinIndex: granted twice");
        const Item& item = items[static_cast<size_t>(step.skinIndex)];
        if (item.typePurchase != ItemShopTypePurchase::UnlockByLevel)
            out.push_back(where + ".skinIndex: the granted item is not unlocked by level");
        else if (item.value != step.unlockInLevel)
            out.push_back(where + ".unlockInLevel: differs from the granted item's value");
    }
    // The reverse direction: if item 4 is unlocked by level and no step has skinIndex 4, the track
    // would never grant it.
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].typePurchase == ItemShopTypePurchase::UnlockByLevel &&
            !granted.count(static_cast<int>(i)))
            out.push_back(At(list, i) + ": unlocked by level, but no step of " + trackName + " grants it");
    }
}

}  // namespace

std::vector<std::string> CatalogueCheck::Problems(const ItemShopData& shop, const ReachLevelSO& pencilTrack,
                                                  const ReachLevelSO& bgTrack) {
    std::vector<std::string> out;
    CheckItems(shop.pensInShop, "pensInShop", out);
    CheckItems(shop.bgsInShop, "bgsInShop", out);
    // Written as a negation so that NaN, which fails each comparison, is reported as well.
    for (size_t i = 0; i < shop.pensInShop.size(); ++i)
        if (!(shop.pensInShop[i].lineScale > 0))
            out.push_back(At("pensInShop", i) + ".lineScale: must be above 0");
    for (size_t i = 0; i < shop.bgsInShop.size(); ++i) {
        const auto& bg = shop.bgsInShop[i];
        bool hasEffect = bg.bgTypeEffect != OEnum::BGType::Nothing;
        // Equal flags mean a mismatch: a kind with an empty path gives true == true, and Nothing
        // with a path gives false == false.
        if (hasEffect == bg.bgEffect.empty())
            out.push_back(At("bgsInShop", i) +
                          ".bgEffect: an effect template goes with every kind but Nothing");
    }
    CheckTrack(shop.pensInShop, "pensInShop", pencilTrack, "ReachPencil", out);
    CheckTrack(shop.bgsInShop, "bgsInShop", bgTrack, "ReachBackground", out);
    return out;
}

}  // namespace Ostrel::Data
