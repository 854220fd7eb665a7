/*
 * Pays out at start-up the rewards that the stored claim flags still mark as pending. Awake makes
 * the object survive scene loads, loads the two reach-level tables and registers the collection
 * store before it calls Settle, which needs the tables to turn a stored track index into a
 * catalogue position. Each claim in Settle has its own flag, so one can be settled without the
 * others.
 */
#include "gameplay/data/OpenDataHandle.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/EventSystem.h"
#include "framework/data/DataManager.h"
#include "gameplay/data/DataManager.h"
#include "gameplay/data/ReachLevelSO.h"

namespace Ostrel::Manager {
namespace {

// The step just reached is entry index - 1 (the stored index already names the next one).
// A pending grant without such an entry grants nothing.
const OStruct::ReachLevelStruct* ReachedStep(const Data::ReachLevelSO* table, int index, const char* key) {
    // A stored index of 3 means that entry 2 was reached; 0 gives -1 and is refused. The sign is
    // tested before the cast to size_t, which would turn -1 into a huge number. The returned
    // pointer refers into the table and is valid only while the table lives unchanged.
    int entry = index - 1;
    if (table && entry >= 0 && static_cast<size_t>(entry) < table->data.size())
        return &table->data[static_cast<size_t>(entry)];
    Engine::Debug::LogWarning(Engine::Format(
        "OpenDataHandle: stored {0} = {1} names no reached step; nothing is granted", key, index));
    return nullptr;
}

}  // namespace

void OpenDataHandle::Awake() {
    Engine::Object::DontDestroyOnLoad(gameObject());
    Config();
    if (!pencilData)
        pencilData = Engine::Resources::LoadAsset<Data::ReachLevelSO>(Data::ReachLevelSO::kPencilPath);
    if (!bgData)
        bgData = Engine::Resources::LoadAsset<Data::ReachLevelSO>(Data::ReachLevelSO::kBackgroundPath);
    DataManager::RegisterCollectionStore();
    Settle();
}

void OpenDataHandle::Config() {
    Engine::EventSystem::SetMultiTouchEnabled(false);
}

void OpenDataHandle::Settle() {
    if (DataManager::Get_LevelChestCanClaim()) {
        // The flag goes down before the payment, so a second call of Settle does not pay again.
        DataManager::Set_LevelChestCanClaim(false);
        Vantix::DataManager::Earn_Money(DataManager::Get_LevelChestReward());
    }
    if (DataManager::Get_ReachPencilCanClaim()) {
        // Cleared even when ReachedStep then finds no entry, so a bad index is reported once per
        // claim and not at each start.
        DataManager::Set_ReachPencilCanClaim(false);
        if (auto* step = ReachedStep(pencilData.get(), DataManager::Get_ReachPencilIndex(),
                                     DataManager::REACH_PENCIL_INDEX))
            DataManager::Set_PenCard(step->skinIndex, OEnum::ItemShopState::Owned);
    }
    if (DataManager::Get_ReachBgCanClaim()) {
        DataManager::Set_ReachBgCanClaim(false);
        if (auto* step =
                ReachedStep(bgData.get(), DataManager::Get_ReachBgIndex(), DataManager::REACH_BG_INDEX))
            DataManager::Set_BGCard(step->skinIndex, OEnum::ItemShopState::Owned);
    }
    DataManager::Reset_CountLoseNormal();
    DataManager::Reset_CountLoseChallenge();
}

}  // namespace Ostrel::Manager
