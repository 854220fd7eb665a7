/*
 * Gives the shared track its pen storage: the step index and claim flag go through DataManager, a
 * granted pen is marked Owned there, and pictures come from the shop's pensInShop list.
 */
#include "screens/endlevel/ReachLevelPencil.h"

#include "gameplay/data/DataManager.h"
#include "gameplay/data/ItemShopData.h"
#include "gameplay/data/ReachLevelSO.h"

namespace Ostrel::UI {

using Manager::DataManager;

int ReachLevelPencil::StoredIndex() const {
    return reachLevelData ? DataManager::Get_ReachPencilIndex(*reachLevelData)
                          : DataManager::Get_ReachPencilIndex();
}

void ReachLevelPencil::StoreReached(int nextIndex) {
    DataManager::Set_ReachPencilIndex(nextIndex);
    DataManager::Set_ReachPencilCanClaim(true);
}

bool ReachLevelPencil::StoredCanClaim() const {
    return DataManager::Get_ReachPencilCanClaim();
}

void ReachLevelPencil::ClearCanClaim() {
    DataManager::Set_ReachPencilCanClaim(false);
}

void ReachLevelPencil::StoreOwned(int skinIndex) {
    DataManager::Set_PenCard(skinIndex, OEnum::ItemShopState::Owned);
}

// The skin index is a position in pensInShop; with no catalogue, or an index outside the list,
// ShowItem gets null and puts that on the icon.
std::shared_ptr<Engine::Sprite> ReachLevelPencil::ItemSprite(int skinIndex) const {
    if (!shopData || skinIndex < 0 || skinIndex >= static_cast<int>(shopData->pensInShop.size()))
        return nullptr;
    return shopData->pensInShop[skinIndex].sprite;
}

}  // namespace Ostrel::UI
