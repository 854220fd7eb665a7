/*
 * Ties the background track to its stored values and to the shop's background list. The index and
 * claim flag live in DataManager, not in this object, so they are read afresh on each call.
 */
#include "screens/endlevel/ReachLevelBackground.h"

#include "gameplay/data/DataManager.h"
#include "gameplay/data/ItemShopData.h"
#include "gameplay/data/ReachLevelSO.h"

namespace Ostrel::UI {

using Manager::DataManager;

int ReachLevelBackground::StoredIndex() const {
    return reachLevelData ? DataManager::Get_ReachBgIndex(*reachLevelData) : DataManager::Get_ReachBgIndex();
}

// The new index and the claim flag are written together; the flag stays set until ClearCanClaim.
void ReachLevelBackground::StoreReached(int nextIndex) {
    DataManager::Set_ReachBgIndex(nextIndex);
    DataManager::Set_ReachBgCanClaim(true);
}

bool ReachLevelBackground::StoredCanClaim() const {
    return DataManager::Get_ReachBgCanClaim();
}

void ReachLevelBackground::ClearCanClaim() {
    DataManager::Set_ReachBgCanClaim(false);
}

void ReachLevelBackground::StoreOwned(int skinIndex) {
    DataManager::Set_BGCard(skinIndex, OEnum::ItemShopState::Owned);
}

std::shared_ptr<Engine::Sprite> ReachLevelBackground::ItemSprite(int skinIndex) const {
    // No catalogue or an index outside the list gives no sprite.
    if (!shopData || skinIndex < 0 || skinIndex >= static_cast<int>(shopData->bgsInShop.size()))
        return nullptr;
    return shopData->bgsInShop[skinIndex].sprite;
}

}  // namespace Ostrel::UI
