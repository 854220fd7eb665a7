#pragma once

#include <functional>

#include "gameplay/data/OEnum.h"

namespace Ostrel::Data {
class ItemShopData;
class ReachLevelSO;
}  // namespace Ostrel::Data

namespace Ostrel::Manager {

// The game's stored progress: typed accessors over the preference store. Nothing is kept in
// memory; every read goes to the store and every write reaches it at once. Truth values are
// stored 1 or 0 and read as true only for 1; a key never written reads as its default.
class DataManager {
public:
    static constexpr const char* LEVEL = "LEVEL";
    static constexpr const char* LEVEL_CHALLENGE = "LEVEL_CHALLENGE";
    static constexpr const char* COLLECTION_CARD = "COLLECTION_CARD";
    static constexpr const char* PEN_CARD = "PEN_CARD";
    static constexpr const char* PEN_INDEX = "PEN_INDEX";
    static constexpr const char* BG_CARD = "BG_CARD";
    static constexpr const char* BG_INDEX = "BG_INDEX";
    static constexpr const char* PLAY_TUTORIAL_YET = "PLAY_TUTORIAL_YET";
    static constexpr const char* LEVEL_CHEST_POINT = "LEVEL_CHEST_POINT";
    static constexpr const char* LEVEL_CHEST_FIRST_TIME = "LEVEL_CHEST_FIRST_TIME";
    static constexpr const char* LEVEL_CHEST_REWARD = "LEVEL_CHEST_REWARD";
    static constexpr const char* LEVEL_CHEST_CAN_CLAIM = "LEVEL_CHEST_CAN_CLAIM";
    static constexpr const char* REACH_PENCIL_INDEX = "REACH_PENCIL_INDEX";
    static constexpr const char* REACH_PENCIL_CAN_CLAIM = "REACH_PENCIL_CAN_CLAIM";
    static constexpr const char* REACH_BG_INDEX = "REACH_BG_INDEX";
    static constexpr const char* REACH_BG_CAN_CLAIM = "REACH_BG_CAN_CLAIM";
    static constexpr const char* PASS_LEVEL = "PASS_LEVEL";
    static constexpr const char* CAN_SHOW_INTER = "CAN_SHOW_INTER";
    static constexpr const char* COUNT_SHOW_INTER = "COUNT_SHOW_INTER";
    static constexpr const char* BACK_FROM_CHALLENGE = "BACK_FROM_CHALLENGE";
    static constexpr const char* COUNT_LOSE_NORMAL = "COUNT_LOSE_NORMAL";
    static constexpr const char* COUNT_LOSE_CHALLENGE = "COUNT_LOSE_CHALLENGE";

    // The progress counters (LEVEL, LEVEL_CHALLENGE, LEVEL_CHEST_POINT, PASS_LEVEL) run from 0 to
    // kCounterLimit, far beyond any real play, so the game's "+ 1" and "+ 2" on them never
    // overflow. A stored value outside that range (a damaged or edited save) is reset to 0 with
    // one log line; writes past the limit stop at it.
    static constexpr int kCounterLimit = 100'000'000;

    static int Get_CurrentLevel();
    static void Set_CurrentLevel(int level);
    static int Get_ChallengeLevel();
    static void Set_ChallengeLevel(int level);
    static bool Get_BackFromChallenge();
    static void Set_BackFromChallenge(bool value);
    static bool Get_PlayTutorialYet();
    static void Set_PlayTutorialYet(bool value);

    // index: the special level's 1-based position in the classic list.
    static bool Get_CollectionCard(int index);
    static void Set_CollectionCard(int index, bool value);

    // A stored value that is no ItemShopState gives the default, with one log line.
    static OEnum::ItemShopState Get_PenCard(int index, OEnum::ItemShopState defaultState);
    static void Set_PenCard(int index, OEnum::ItemShopState state);
    static int Get_PenIndex();
    static void Set_PenIndex(int index);
    static OEnum::ItemShopState Get_BGCard(int index, OEnum::ItemShopState defaultState);
    static void Set_BGCard(int index, OEnum::ItemShopState state);
    static int Get_BGIndex();
    static void Set_BGIndex(int index);

    // Reads checked against the catalogue and the reach tables: a stored position or step
    // outside them (a damaged or older save) gives the default, with one log line. A card
    // position outside the catalogue reads UnOwned.
    static int Get_PenIndex(const Data::ItemShopData& shop);
    static int Get_BGIndex(const Data::ItemShopData& shop);
    static OEnum::ItemShopState Get_PenCard(const Data::ItemShopData& shop, int index);
    static OEnum::ItemShopState Get_BGCard(const Data::ItemShopData& shop, int index);
    // A step index is valid from 1 up to the table's entry count (the track is then done).
    static int Get_ReachPencilIndex(const Data::ReachLevelSO& table);
    static int Get_ReachBgIndex(const Data::ReachLevelSO& table);

    static int Get_LevelChestPoint();
    static void Set_LevelChestPoint(int value);
    static bool Get_LevelChestFirstTime();
    static void Set_LevelChestFirstTime();
    static int Get_LevelChestReward();
    static void Set_LevelChestReward(int value);
    static bool Get_LevelChestCanClaim();
    static void Set_LevelChestCanClaim(bool value);

    static int Get_PassLevel();
    static void Plus_PassLevel(int value);

    static int Get_ReachPencilIndex();
    static void Set_ReachPencilIndex(int value);
    static bool Get_ReachPencilCanClaim();
    static void Set_ReachPencilCanClaim(bool value);
    static int Get_ReachBgIndex();
    static void Set_ReachBgIndex(int value);
    static bool Get_ReachBgCanClaim();
    static void Set_ReachBgCanClaim(bool value);

    static bool Get_CanShowInter();
    static void Set_CanShowInter();
    // One next-level step of the rate prompt: until the prompt has been answered, counts the
    // step and opens the rate screen from the fifth step on.
    static void CheckToShowInter();
    static bool CanShowInter();

    static int Get_CountLoseNormal();
    static void Reset_CountLoseNormal();
    static void Plus_CountLoseNormal();
    static int Get_CountLoseChallenge();
    static void Reset_CountLoseChallenge();
    static void Plus_CountLoseChallenge();

    // The screens layer opens the rate screen (FeatureBox<RateBox>::Create) through this, since
    // the data layer sits below it. Without an opener the step is logged and skipped.
    // World::Reset clears it.
    static void SetRatePromptOpener(std::function<void()> open);

    // Makes these accessors the store a special level's win writes its card to
    // (Ostrel::Core::ICollectionStore). The start-up component calls it.
    static void RegisterCollectionStore();
};

}  // namespace Ostrel::Manager
