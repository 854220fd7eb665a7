/*
 * Implements the progress accessors on top of PrefsStore, differing mainly in how far they
 * distrust a stored value. Progress counters go through GetCounter and SetCounter, which keep them
 * in range and repair a bad value in the store. Shop positions, card states and reach steps have
 * checked reads that replace a bad value only in the result, leaving the store as it was. The rate
 * prompt's opener is the one piece of state held in memory, set by the screens and used by
 * CheckToShowInter.
 */
#include "gameplay/data/DataManager.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "framework/data/PrefsStore.h"
#include "gameplay/data/ItemShopData.h"
#include "gameplay/data/ReachLevelSO.h"
#include "gameplay/interfaces/ICollectionStore.h"

namespace Ostrel::Manager {
namespace {

using OEnum::ItemShopState;

// Joins without a separator, so PEN_CARD and 3 give "PEN_CARD3". Changing this form would cut
// existing saves off from their cards.
std::string Composed(const char* key, int index) {
    return key + std::to_string(index);
}

// The function object is created once and never deleted, so the pointer held by the reset hook
// stays valid. The hook empties the function but keeps the object, and being registered inside the
// initialiser it is added just once.
std::function<void()>& RateOpener() {
    static auto* opener = [] {
        auto* o = new std::function<void()>();
        Engine::World::AddResetHook([o] { *o = nullptr; });
        return o;
    }();
    return *opener;
}

// The range test takes UnOwned as the highest enumerator; a state added after it would be rejected
// as no shop state. The bad value is not overwritten, so each later read warns again.
ItemShopState GetState(const char* key, int index, ItemShopState defaultState) {
    std::string composed = Composed(key, index);
    int stored = PrefsStore::GetInt(composed, static_cast<int>(defaultState));
    if (stored < 0 || stored > static_cast<int>(ItemShopState::UnOwned)) {
        Engine::Debug::LogWarning(
            Engine::Format("DataManager: stored {0} = {1} is no shop state; using the default {2}", composed,
                           stored, static_cast<int>(defaultState)));
        return defaultState;
    }
    return static_cast<ItemShopState>(stored);
}

// A stored position must name an item; anything else falls back to the first one.
int CheckedPosition(const char* key, int stored, size_t count, const char* items) {
    // With an empty catalogue no value passes and the result is still 0, so a caller must not take
    // the result as proof that an item exists.
    if (stored >= 0 && static_cast<size_t>(stored) < count) return stored;
    Engine::Debug::LogWarning(
        Engine::Format("DataManager: stored {0} = {1} is outside the catalogue's {2} {3}; using 0", key,
                       stored, count, items));
    return 0;
}

// The index is checked before the item is touched, because the default state comes from the item
// itself.
template <typename Item>
ItemShopState CheckedCard(const char* key, const std::vector<Item>& items, int index) {
    if (index >= 0 && static_cast<size_t>(index) < items.size())
        return GetState(key, index, items[static_cast<size_t>(index)].defaultState);
    Engine::Debug::LogWarning(
        Engine::Format("DataManager: {0}{1} is outside the catalogue's {2} items; reading UnOwned", key,
                       index, items.size()));
    return ItemShopState::UnOwned;
}

// With 4 entries the valid steps are 1 to 4: 1 to 3 name entries and 4 means the track is done.
// The max keeps step 1 valid for an empty table, so a fresh save does not warn.
int CheckedStep(const char* key, int stored, const Data::ReachLevelSO& table) {
    int last = std::max(1, static_cast<int>(table.data.size()));
    if (stored >= 1 && stored <= last) return stored;
    Engine::Debug::LogWarning(
        Engine::Format("DataManager: stored {0} = {1} is outside the table's {2} steps; using 1", key, stored,
                       table.data.size()));
    return 1;
}

// Unlike the other checks, this one writes the replacement back, so the warning comes once per
// damaged value and later reads find 0.
int GetCounter(const char* key) {
    int stored = PrefsStore::GetInt(key, 0);
    if (stored >= 0 && stored <= DataManager::kCounterLimit) return stored;
    Engine::Debug::LogWarning(Engine::Format("DataManager: stored {0} = {1} is outside 0..{2}; reset to 0",
                                             key, stored, DataManager::kCounterLimit));
    PrefsStore::SetInt(key, 0);
    return 0;
}

// Negative values are stored as 0.
void SetCounter(const char* key, int value) {
    PrefsStore::SetInt(key, std::clamp(value, 0, DataManager::kCounterLimit));
}

}  // namespace

int DataManager::Get_CurrentLevel() {
    return GetCounter(LEVEL);
}
void DataManager::Set_CurrentLevel(int level) {
    SetCounter(LEVEL, level);
}
int DataManager::Get_ChallengeLevel() {
    return GetCounter(LEVEL_CHALLENGE);
}
void DataManager::Set_ChallengeLevel(int level) {
    SetCounter(LEVEL_CHALLENGE, level);
}
bool DataManager::Get_BackFromChallenge() {
    return PrefsStore::GetBool(BACK_FROM_CHALLENGE, false);
}
void DataManager::Set_BackFromChallenge(bool value) {
    PrefsStore::SetBool(BACK_FROM_CHALLENGE, value);
}
bool DataManager::Get_PlayTutorialYet() {
    return PrefsStore::GetBool(PLAY_TUTORIAL_YET, false);
}
void DataManager::Set_PlayTutorialYet(bool value) {
    PrefsStore::SetBool(PLAY_TUTORIAL_YET, value);
}

bool DataManager::Get_CollectionCard(int index) {
    return PrefsStore::GetBool(Composed(COLLECTION_CARD, index), false);
}
void DataManager::Set_CollectionCard(int index, bool value) {
    PrefsStore::SetBool(Composed(COLLECTION_CARD, index), value);
}

ItemShopState DataManager::Get_PenCard(int index, ItemShopState defaultState) {
    return GetState(PEN_CARD, index, defaultState);
}
// The enumerator's number is what gets saved, so reordering ItemShopState would change the meaning
// of existing saves.
void DataManager::Set_PenCard(int index, ItemShopState state) {
    PrefsStore::SetInt(Composed(PEN_CARD, index), static_cast<int>(state));
}
int DataManager::Get_PenIndex() {
    return PrefsStore::GetInt(PEN_INDEX, 0);
}
// The chosen position and the card states are separate keys and neither setter updates the other,
// so whoever moves the choice has to write both.
void DataManager::Set_PenIndex(int index) {
    PrefsStore::SetInt(PEN_INDEX, index);
}
ItemShopState DataManager::Get_BGCard(int index, ItemShopState defaultState) {
    return GetState(BG_CARD, index, defaultState);
}
void DataManager::Set_BGCard(int index, ItemShopState state) {
    PrefsStore::SetInt(Composed(BG_CARD, index), static_cast<int>(state));
}
int DataManager::Get_BGIndex() {
    return PrefsStore::GetInt(BG_INDEX, 0);
}
void DataManager::Set_BGIndex(int index) {
    PrefsStore::SetInt(BG_INDEX, index);
}

// The unchecked overload supplies the raw value; the fallback is returned but not saved.
int DataManager::Get_PenIndex(const Data::ItemShopData& shop) {
    return CheckedPosition(PEN_INDEX, Get_PenIndex(), shop.pensInShop.size(), "pens");
}
int DataManager::Get_BGIndex(const Data::ItemShopData& shop) {
    return CheckedPosition(BG_INDEX, Get_BGIndex(), shop.bgsInShop.size(), "backgrounds");
}
ItemShopState DataManager::Get_PenCard(const Data::ItemShopData& shop, int index) {
    return CheckedCard(PEN_CARD, shop.pensInShop, index);
}
ItemShopState DataManager::Get_BGCard(const Data::ItemShopData& shop, int index) {
    return CheckedCard(BG_CARD, shop.bgsInShop, index);
}
int DataManager::Get_ReachPencilIndex(const Data::ReachLevelSO& table) {
    return CheckedStep(REACH_PENCIL_INDEX, Get_ReachPencilIndex(), table);
}
int DataManager::Get_ReachBgIndex(const Data::ReachLevelSO& table) {
    return CheckedStep(REACH_BG_INDEX, Get_ReachBgIndex(), table);
}

int DataManager::Get_LevelChestPoint() {
    return GetCounter(LEVEL_CHEST_POINT);
}
void DataManager::Set_LevelChestPoint(int value) {
    SetCounter(LEVEL_CHEST_POINT, value);
}
bool DataManager::Get_LevelChestFirstTime() {
    return PrefsStore::GetBool(LEVEL_CHEST_FIRST_TIME, false);
}
// A one-way latch: nothing here sets it back to false, and repeated calls skip the write.
void DataManager::Set_LevelChestFirstTime() {
    if (!Get_LevelChestFirstTime()) PrefsStore::SetBool(LEVEL_CHEST_FIRST_TIME, true);
}
int DataManager::Get_LevelChestReward() {
    return PrefsStore::GetInt(LEVEL_CHEST_REWARD, 0);
}
void DataManager::Set_LevelChestReward(int value) {
    PrefsStore::SetInt(LEVEL_CHEST_REWARD, value);
}
bool DataManager::Get_LevelChestCanClaim() {
    return PrefsStore::GetBool(LEVEL_CHEST_CAN_CLAIM, false);
}
void DataManager::Set_LevelChestCanClaim(bool value) {
    PrefsStore::SetBool(LEVEL_CHEST_CAN_CLAIM, value);
}

int DataManager::Get_PassLevel() {
    return GetCounter(PASS_LEVEL);
}
// A negative value lowers the count. From 99,999,999, adding 5 stores 100,000,000; from 3, adding
// -5 stores 0.
void DataManager::Plus_PassLevel(int value) {
    // Both sides are within the limit's range here, so the sum cannot overflow before the clamp.
    SetCounter(PASS_LEVEL, Get_PassLevel() + std::clamp(value, -kCounterLimit, kCounterLimit));
}

// Defaults to 1 because entry 0 of a reach table is its starting entry and the granting steps
// begin at 1. This overload returns the stored number unchecked; the one taking the table checks
// it.
int DataManager::Get_ReachPencilIndex() {
    return PrefsStore::GetInt(REACH_PENCIL_INDEX, 1);
}
void DataManager::Set_ReachPencilIndex(int value) {
    PrefsStore::SetInt(REACH_PENCIL_INDEX, value);
}
bool DataManager::Get_ReachPencilCanClaim() {
    return PrefsStore::GetBool(REACH_PENCIL_CAN_CLAIM, false);
}
void DataManager::Set_ReachPencilCanClaim(bool value) {
    PrefsStore::SetBool(REACH_PENCIL_CAN_CLAIM, value);
}
int DataManager::Get_ReachBgIndex() {
    return PrefsStore::GetInt(REACH_BG_INDEX, 1);
}
void DataManager::Set_ReachBgIndex(int value) {
    PrefsStore::SetInt(REACH_BG_INDEX, value);
}
bool DataManager::Get_ReachBgCanClaim() {
    return PrefsStore::GetBool(REACH_BG_CAN_CLAIM, false);
}
void DataManager::Set_ReachBgCanClaim(bool value) {
    PrefsStore::SetBool(REACH_BG_CAN_CLAIM, value);
}

bool DataManager::Get_CanShowInter() {
    return PrefsStore::GetBool(CAN_SHOW_INTER, false);
}
// Setting this flag ends the prompt for good: CheckToShowInter returns at once from then on, and
// nothing here clears it.
void DataManager::Set_CanShowInter() {
    PrefsStore::SetBool(CAN_SHOW_INTER, true);
}
bool DataManager::CanShowInter() {
    return Get_CanShowInter();
}

void DataManager::CheckToShowInter() {
    if (Get_CanShowInter()) return;
    int count = PrefsStore::GetInt(COUNT_SHOW_INTER, 0) + 1;
    // Saved before the test, so steps add up across sessions and count even when no screen opens.
    // The count is not reset at 5, so the sixth and later calls open the screen again until the
    // flag is set.
    PrefsStore::SetInt(COUNT_SHOW_INTER, count);
    if (count < 5) return;
    // Tests whether a function is held, since calling an empty std::function throws.
    if (auto& open = RateOpener())
        open();
    else
        Engine::Debug::LogWarning(
            "DataManager: no rate screen can be opened yet; the rate prompt is skipped");
}

// Replaces any earlier opener; passing an empty function removes it.
void DataManager::SetRatePromptOpener(std::function<void()> open) {
    RateOpener() = std::move(open);
}

void DataManager::RegisterCollectionStore() {
    struct Store final : Core::ICollectionStore {
        void Set_CollectionCard(int index, bool value) override {
            // The class name is required: an unqualified call would find this override and recurse
            // without end.
            DataManager::Set_CollectionCard(index, value);
        }
    };
    // Static because the interface is handed its address, which must stay valid after this
    // function returns. Calling again registers the same object.
    static Store store;
    Core::ICollectionStore::SetInstance(&store);
}

// The loss counts go straight to the store, without the range check the progress counters get.
int DataManager::Get_CountLoseNormal() {
    return PrefsStore::GetInt(COUNT_LOSE_NORMAL, 0);
}
void DataManager::Reset_CountLoseNormal() {
    PrefsStore::SetInt(COUNT_LOSE_NORMAL, 0);
}
// Reads, adds one and writes back; normal and challenge losses have separate keys, so resetting
// one leaves the other.
void DataManager::Plus_CountLoseNormal() {
    PrefsStore::SetInt(COUNT_LOSE_NORMAL, Get_CountLoseNormal() + 1);
}
int DataManager::Get_CountLoseChallenge() {
    return PrefsStore::GetInt(COUNT_LOSE_CHALLENGE, 0);
}
void DataManager::Reset_CountLoseChallenge() {
    PrefsStore::SetInt(COUNT_LOSE_CHALLENGE, 0);
}
void DataManager::Plus_CountLoseChallenge() {
    PrefsStore::SetInt(COUNT_LOSE_CHALLENGE, Get_CountLoseChallenge() + 1);
}

}  // namespace Ostrel::Manager
