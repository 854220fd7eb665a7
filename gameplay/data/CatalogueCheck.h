#pragma once

#include <string>
#include <vector>

namespace Ostrel::Data {

class ItemShopData;
class ReachLevelSO;

// The consistency rules of the catalogue and its two reach-level tables, for the shipped data
// and for authors: the fresh-install choice (position 0) is the one chosen item of its kind,
// locked items have a price or threshold, thresholds rise, every granted position exists and
// is a level-unlocked item whose threshold is its step's, and every level-unlocked item has a
// step. Each problem is one line naming the element.
class CatalogueCheck {
public:
    static std::vector<std::string> Problems(const ItemShopData& shop, const ReachLevelSO& pencilTrack,
                                             const ReachLevelSO& bgTrack);
};

}  // namespace Ostrel::Data
