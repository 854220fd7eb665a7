/*
 * Checks the saved-progress accessors against the raw preference store: defaults, key names,
 * counting, and repair of values out of range. Most tests write on one side and read on the other,
 * which ties the accessors to the exact key strings that existing saves use. The rate prompt tests
 * also depend on an opener callback held by the manager, in addition to the stored counter. Log
 * capture shows whether a bad value was reported, and how often.
 */
#include <climits>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "gameplay/data/DataManager.h"
#include "gameplay/data/ItemShopData.h"
#include "gameplay/data/ReachLevelSO.h"
#include "tests/support/WorldFixture.h"

namespace {

using Ostrel::Manager::DataManager;
using Ostrel::OEnum::ItemShopState;
using Prefs = Engine::PlayerPrefs;

using DataManagerTest = Testing::WorldFixture;

// Nothing is written first, so the preferences have to be empty when the test begins. The two
// reach indices start at 1 because their steps count from 1; the card reads return the default
// passed in, 2 for UnOwned and 0 for Choosed.
TEST_F(DataManagerTest, FreshInstall_ReadsEveryDefault) {
    // The key is a label for the failure message here; the value comes from the accessor. Flags
    // and states are cast to int so that one table can hold them all.
    struct Case {
        const char* key;
        std::function<int()> read;
        int expected;
    } cases[] = {
        {"LEVEL", [] { return DataManager::Get_CurrentLevel(); }, 0},
        {"LEVEL_CHALLENGE", [] { return DataManager::Get_ChallengeLevel(); }, 0},
        {"PEN_INDEX", [] { return DataManager::Get_PenIndex(); }, 0},
        {"BG_INDEX", [] { return DataManager::Get_BGIndex(); }, 0},
        {"REACH_PENCIL_INDEX", [] { return DataManager::Get_ReachPencilIndex(); }, 1},
        {"REACH_BG_INDEX", [] { return DataManager::Get_ReachBgIndex(); }, 1},
        {"PASS_LEVEL", [] { return DataManager::Get_PassLevel(); }, 0},
        {"LEVEL_CHEST_POINT", [] { return DataManager::Get_LevelChestPoint(); }, 0},
        {"LEVEL_CHEST_REWARD", [] { return DataManager::Get_LevelChestReward(); }, 0},
        {"COUNT_LOSE_NORMAL", [] { return DataManager::Get_CountLoseNormal(); }, 0},
        {"COUNT_LOSE_CHALLENGE", [] { return DataManager::Get_CountLoseChallenge(); }, 0},
        {"PLAY_TUTORIAL_YET", [] { return int(DataManager::Get_PlayTutorialYet()); }, 0},
        {"BACK_FROM_CHALLENGE", [] { return int(DataManager::Get_BackFromChallenge()); }, 0},
        {"LEVEL_CHEST_FIRST_TIME", [] { return int(DataManager::Get_LevelChestFirstTime()); }, 0},
        {"LEVEL_CHEST_CAN_CLAIM", [] { return int(DataManager::Get_LevelChestCanClaim()); }, 0},
        {"REACH_PENCIL_CAN_CLAIM", [] { return int(DataManager::Get_ReachPencilCanClaim()); }, 0},
        {"REACH_BG_CAN_CLAIM", [] { return int(DataManager::Get_ReachBgCanClaim()); }, 0},
        {"CAN_SHOW_INTER", [] { return int(DataManager::CanShowInter()); }, 0},
        {"COLLECTION_CARD", [] { return int(DataManager::Get_CollectionCard(7)); }, 0},
        {"PEN_CARD", [] { return int(DataManager::Get_PenCard(4, ItemShopState::UnOwned)); }, 2},
        {"BG_CARD", [] { return int(DataManager::Get_BGCard(0, ItemShopState::Choosed)); }, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.read(), c.expected) << c.key;
}

// Raw reads use -1 as fallback, so a missing key cannot pass for a stored 0, which is a real state
// (Choosed). A composed key is the prefix plus the index without a separator: card 4 is PEN_CARD4
// and background 11 is BG_CARD11.
TEST_F(DataManagerTest, Writes_LandUnderTheirKeysAndComposedKeysAppendTheDigits) {
    DataManager::Set_PenCard(4, ItemShopState::Owned);
    DataManager::Set_BGCard(11, ItemShopState::Choosed);
    DataManager::Set_CollectionCard(12, true);
    DataManager::Set_CurrentLevel(23);
    DataManager::Set_ReachBgIndex(3);
    EXPECT_EQ(Prefs::GetInt("PEN_CARD4", -1), 1);
    EXPECT_EQ(Prefs::GetInt("BG_CARD11", -1), 0);
    EXPECT_EQ(Prefs::GetInt("COLLECTION_CARD12", -1), 1);
    EXPECT_EQ(Prefs::GetInt("LEVEL", -1), 23);
    EXPECT_EQ(Prefs::GetInt("REACH_BG_INDEX", -1), 3);
    EXPECT_EQ(DataManager::Get_PenCard(4, ItemShopState::UnOwned), ItemShopState::Owned);

    // Three additions of 1 must read as 3, which shows that each one builds on the stored value.
    for (int i = 0; i < 3; ++i) DataManager::Plus_PassLevel(1);
    DataManager::Plus_CountLoseNormal();
    DataManager::Plus_CountLoseNormal();
    EXPECT_EQ(DataManager::Get_PassLevel(), 3);
    EXPECT_EQ(DataManager::Get_CountLoseNormal(), 2);
    DataManager::Reset_CountLoseNormal();
    EXPECT_EQ(Prefs::GetInt("COUNT_LOSE_NORMAL", -1), 0);

    // Set twice on purpose: the key holds a flag and must stay at 1, where a counter would reach
    // 2.
    DataManager::Set_LevelChestFirstTime();
    DataManager::Set_LevelChestFirstTime();
    EXPECT_TRUE(DataManager::Get_LevelChestFirstTime());
    EXPECT_EQ(Prefs::GetInt("LEVEL_CHEST_FIRST_TIME", -1), 1);
}

// A stored 2 reads as false, so the test is equality with 1, not the usual non-zero rule.
TEST_F(DataManagerTest, TruthValues_ReadTrueOnlyForAStoredOne) {
    Prefs::SetInt("PLAY_TUTORIAL_YET", 2);
    EXPECT_FALSE(DataManager::Get_PlayTutorialYet());
    Prefs::SetInt("PLAY_TUTORIAL_YET", 1);
    EXPECT_TRUE(DataManager::Get_PlayTutorialYet());
}

// Calls 1 to 4 count silently, and calls 5 and 6 each open the prompt. After Set_CanShowInter
// three further calls open nothing and leave the counter at 6, so the answered flag is what stops
// both. CanShowInter reads false until then.
TEST_F(DataManagerTest, RatePrompt_OpensFromTheFifthStepUntilAnsweredThenStopsCounting) {
    int opened = 0;
    DataManager::SetRatePromptOpener([&] { ++opened; });
    for (int i = 0; i < 4; ++i) DataManager::CheckToShowInter();
    EXPECT_EQ(opened, 0);
    DataManager::CheckToShowInter();
    EXPECT_EQ(opened, 1);
    DataManager::CheckToShowInter();
    EXPECT_EQ(opened, 2);
    EXPECT_FALSE(DataManager::CanShowInter());

    DataManager::Set_CanShowInter();
    for (int i = 0; i < 3; ++i) DataManager::CheckToShowInter();
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(DataManager::CanShowInter());
    EXPECT_EQ(Prefs::GetInt("COUNT_SHOW_INTER", -1), 6);
}

// Needs to start with no opener registered; one carried over from another test would be called
// instead of logging. The fifth call is the first to reach the threshold, hence exactly one line
// from five calls.
TEST_F(DataManagerTest, RatePrompt_WithoutAScreenToOpenIsLoggedAndSkipped) {
    Engine::LogCapture log;
    for (int i = 0; i < 5; ++i) DataManager::CheckToShowInter();
    EXPECT_EQ(log.Count("rate prompt is skipped"), 1);
}

// Three pens make 0 to 2 valid, so 3 and -1 fall back to 0. Reach steps follow another rule: with
// three rows, 3 is still accepted because it means the track is done, while 4 and 0 fall back to
// step 1.
TEST_F(DataManagerTest, CheckedReads_FallBackToTheDefaultWithOneLogLine) {
    Ostrel::Data::ItemShopData shop;
    shop.pensInShop.resize(3);
    shop.bgsInShop.resize(2);
    shop.pensInShop[1].defaultState = ItemShopState::Owned;
    Ostrel::Data::ReachLevelSO track;
    track.data = {{0, 0}, {5, 1}, {12, 2}};

    // A stored value of -100 means that the key is left unset. That is how the item's own default
    // is reached: pen 1 is set to Owned above and reads as 1 without a log line. Pen 9 reads as 2
    // although a 0 is stored for it, because the catalogue has no such item.
    struct Case {
        const char* name;
        const char* key;
        int stored;
        std::function<int()> read;
        int expected;
        int logLines;
    } cases[] = {
        {"pen inside", "PEN_INDEX", 2, [&] { return DataManager::Get_PenIndex(shop); }, 2, 0},
        {"pen past the end", "PEN_INDEX", 3, [&] { return DataManager::Get_PenIndex(shop); }, 0, 1},
        {"pen negative", "PEN_INDEX", -1, [&] { return DataManager::Get_PenIndex(shop); }, 0, 1},
        {"background past the end", "BG_INDEX", 7, [&] { return DataManager::Get_BGIndex(shop); }, 0, 1},
        {"step at the end (done)", "REACH_PENCIL_INDEX", 3,
         [&] { return DataManager::Get_ReachPencilIndex(track); }, 3, 0},
        {"step past the end", "REACH_PENCIL_INDEX", 4,
         [&] { return DataManager::Get_ReachPencilIndex(track); }, 1, 1},
        {"step zero", "REACH_BG_INDEX", 0, [&] { return DataManager::Get_ReachBgIndex(track); }, 1, 1},
        {"card default of the item", "PEN_CARD1", -100,
         [&] { return int(DataManager::Get_PenCard(shop, 1)); }, 1, 0},
        {"card outside the catalogue", "PEN_CARD9", 0, [&] { return int(DataManager::Get_PenCard(shop, 9)); },
         2, 1},
        {"stored value no state", "BG_CARD1", 7, [&] { return int(DataManager::Get_BGCard(shop, 1)); }, 2, 1},
    };
    for (const auto& c : cases) {
        Prefs::DeleteAll();
        if (c.stored != -100) Prefs::SetInt(c.key, c.stored);
        // A new capture for each case, opened after the value is stored, so the count covers this
        // read alone.
        Engine::LogCapture log;
        EXPECT_EQ(c.read(), c.expected) << c.name;
        EXPECT_EQ(log.Count("DataManager:"), c.logLines) << c.name;
    }
}

// A stored 2147483647 once overflowed on the next win ("Level -2147483648"); a damaged or edited
// save must not reach the game's "+ 1" and "+ 2" arithmetic, and a sane one must be kept as it is.
TEST_F(DataManagerTest, Counters_OutsideTheirRangeAreResetOnceAndWritesStopAtTheLimit) {
    // The table below computes limit + 1, so the limit has to stay under INT_MAX or the test
    // itself would overflow.
    const int limit = DataManager::kCounterLimit;
    struct Counter {
        const char* key;
        std::function<int()> read;
        std::function<void(int)> write;  // what the game does on a win
    } counters[] = {
        {"LEVEL", DataManager::Get_CurrentLevel, [](int v) { DataManager::Set_CurrentLevel(v + 1); }},
        {"LEVEL_CHALLENGE", DataManager::Get_ChallengeLevel,
         [](int v) { DataManager::Set_ChallengeLevel(v + 1); }},
        {"LEVEL_CHEST_POINT", DataManager::Get_LevelChestPoint,
         [](int v) { DataManager::Set_LevelChestPoint(v + 1); }},
        {"PASS_LEVEL", DataManager::Get_PassLevel, [](int) { DataManager::Plus_PassLevel(1); }},
    };
    // At the limit the value is kept, and a win leaves it there. One above is out of range: it
    // reads as 0 with one log line, and the next win stores 1. Negative values take the same path.
    struct Case {
        int stored;
        int read;
        int logLines;
        int afterWin;
    } cases[] = {
        {0, 0, 0, 1},       {41, 41, 0, 42}, {limit, limit, 0, limit}, {limit + 1, 0, 1, 1},
        {INT_MAX, 0, 1, 1}, {-1, 0, 1, 1},   {INT_MIN, 0, 1, 1},
    };
    for (const auto& counter : counters) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(counter.key) + " = " + std::to_string(c.stored));
            Prefs::DeleteAll();
            Prefs::SetInt(counter.key, c.stored);
            Engine::LogCapture log;
            EXPECT_EQ(counter.read(), c.read);
            // The second read is deliberate: the first must have stored the repaired value,
            // otherwise this one would log again and the count would be 2.
            EXPECT_EQ(counter.read(), c.read);
            EXPECT_EQ(log.Count(std::string("stored ") + counter.key + " = "), c.logLines);
            // Reads before writing, as the game does on a win, so the write starts from the
            // repaired value. The PASS_LEVEL entry ignores the argument, because Plus_PassLevel
            // adds to the stored value itself.
            counter.write(counter.read());
            EXPECT_EQ(Prefs::GetInt(counter.key), c.afterWin);
        }
    }
    Prefs::DeleteAll();
    // Adding INT_MAX to an empty counter must stop at the limit, and a negative level must end up
    // as 0, so both ends are held for direct writes as well.
    DataManager::Plus_PassLevel(INT_MAX);
    EXPECT_EQ(DataManager::Get_PassLevel(), limit);
    DataManager::Set_CurrentLevel(-5);
    EXPECT_EQ(DataManager::Get_CurrentLevel(), 0);
}

}  // namespace
