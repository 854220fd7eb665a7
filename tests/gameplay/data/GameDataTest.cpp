/*
 * Covers the game's data assets from two sides. Shipped catalogues and level lists are loaded and
 * compared with each other and with the files they name, while small hand-made tables exercise
 * wrapping, parse errors and the catalogue rules one at a time. The last group starts the
 * component that settles unpaid rewards from saved flags and then reads money, cards and counters
 * back. Tests on shipped data fail when content changes break an agreement between tables, even if
 * no code changed.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventSystem.h"
#include "framework/data/DataManager.h"
#include "gameplay/data/CatalogueCheck.h"
#include "gameplay/data/CollectionSO.h"
#include "gameplay/data/DataManager.h"
#include "gameplay/data/ItemShopData.h"
#include "gameplay/data/LevelSO.h"
#include "gameplay/data/OpenDataHandle.h"
#include "gameplay/data/ReachLevelSO.h"
#include "gameplay/level/LevelFile.h"
#include "tests/support/WorldFixture.h"

namespace {

using Engine::Resources;
using Ostrel::Data::CatalogueCheck;
using Ostrel::Data::ItemShopData;
using Ostrel::Data::LevelSO;
using Ostrel::Data::ReachLevelSO;
using Ostrel::Manager::DataManager;
using Ostrel::OEnum::ItemShopState;
using Ostrel::OEnum::ItemShopTypePurchase;

using GameDataTest = Testing::WorldFixture;

// The null test comes first because the path is read through the pointer. The lookup is limited to
// .svg, so an image present in another format alone counts as missing.
bool SpriteFileExists(const std::shared_ptr<Engine::Sprite>& sprite) {
    return sprite && Resources::FindFile(sprite->path, {".svg"}).has_value();
}

TEST_F(GameDataTest, ShippedCatalogue_LoadsWithItsSpritesAndAgreesWithTheReachTables) {
    auto shop = Resources::LoadAsset<ItemShopData>(ItemShopData::kPath);
    auto pens = Resources::LoadAsset<ReachLevelSO>(ReachLevelSO::kPencilPath);
    auto bgs = Resources::LoadAsset<ReachLevelSO>(ReachLevelSO::kBackgroundPath);
    // Fatal, since everything below dereferences the three assets.
    ASSERT_TRUE(shop && pens && bgs);
    EXPECT_GE(shop->pensInShop.size(), 12u);
    EXPECT_GE(shop->bgsInShop.size(), 12u);
    // Reports each problem as a failure of its own, so one run lists all of them.
    for (const std::string& problem : CatalogueCheck::Problems(*shop, *pens, *bgs)) ADD_FAILURE() << problem;

    for (size_t i = 0; i < shop->pensInShop.size(); ++i) {
        const auto& pen = shop->pensInShop[i];
        EXPECT_TRUE(SpriteFileExists(pen.sprite)) << "pen " << i;
        EXPECT_TRUE(SpriteFileExists(pen.line)) << "pen " << i;
        // Fatal, unlike the sprite checks around it: the next line reads through the material,
        // while the sprite helper accepts null.
        ASSERT_TRUE(pen.material) << "pen " << i;
        EXPECT_TRUE(SpriteFileExists(pen.material->mainTexture)) << "pen " << i;
    }
    // A set, so that backgrounds sharing a kind count once; the size is then the number of
    // distinct kinds in use.
    std::set<int> kinds;
    for (size_t i = 0; i < shop->bgsInShop.size(); ++i) {
        EXPECT_TRUE(SpriteFileExists(shop->bgsInShop[i].sprite)) << "background " << i;
        EXPECT_FALSE(shop->bgsInShop[i].specialEndgame.empty()) << "background " << i;
        kinds.insert(static_cast<int>(shop->bgsInShop[i].bgTypeEffect));
    }
    EXPECT_EQ(kinds.size(), 6u) << "every kind of background effect is shipped";
}

TEST_F(GameDataTest, ShippedLists_LoadEveryLevelAndTheCollectionNamesTheirSpecialLevels) {
    auto classic = Resources::LoadAsset<LevelSO>(LevelSO::kClassicPath);
    auto challenge = Resources::LoadAsset<LevelSO>(LevelSO::kChallengePath);
    auto collection = Resources::LoadAsset<Ostrel::Data::CollectionSO>(Ostrel::Data::CollectionSO::kPath);
    ASSERT_TRUE(classic && challenge && collection);
    ASSERT_GT(classic->LevelCount(), 0);
    EXPECT_EQ(static_cast<int>(classic->GetAllLevels().size()), classic->LevelCount());
    EXPECT_EQ(static_cast<int>(challenge->GetAllLevels().size()), challenge->LevelCount());

    std::map<int, std::string> specials;  // 1-based position -> finished picture
    for (int i = 0; i < classic->LevelCount(); ++i) {
        auto record = Ostrel::Core::LevelFile::Load(classic->levels[static_cast<size_t>(i)]);
        ASSERT_TRUE(record);
        // A special level without a finished picture is recorded with an empty string. It still
        // counts towards the number of cards, and the sprite comparison below then has no real
        // path to match.
        if (record->specialLevel)
            specials[i + 1] = record->completeImage ? record->completeImage->sprite : "";
    }
    ASSERT_EQ(collection->Collections.size(), specials.size());
    for (const auto& card : collection->Collections) {
        // Tested before the map is indexed, because operator[] would insert an empty entry for an
        // unknown level and hide the real mistake behind a wrong path.
        ASSERT_TRUE(specials.count(card.level)) << "card for level " << card.level;
        EXPECT_EQ(card.sprite->path, specials[card.level]) << "card for level " << card.level;
    }
}

// Indices wrap in both directions: with two levels, 2 lands on 0 and -1 lands on 1.
TEST_F(GameDataTest, LevelList_WrapsEveryIndexAndAnEmptyListGivesNothing) {
    LevelSO list;
    list.levels = {"levels/Test_House", "levels/Test_Leaf"};
    EXPECT_EQ(list.GetLevel(0), list.GetLevel(2));
    EXPECT_EQ(list.GetLevel(1), list.GetLevel(-1));
    EXPECT_NE(list.GetLevel(0), list.GetLevel(1));
    // Paths match in any case, and an earlier test may have registered the leaf under another
    // spelling: the template is what must be the leaf's, not the spelling it kept.
    ASSERT_NE(list.GetLevel(1), nullptr);
    EXPECT_EQ(list.GetLevel(1), Engine::Resources::FindTemplate("levels/Test_Leaf"));
    EXPECT_NE(list.GetLevel(1), Engine::Resources::FindTemplate("levels/Test_House"));
    // Positions count from 1 after wrapping: with 10 levels, index 23 becomes 3 and gives position
    // 4, and -1 becomes 9 and gives 10. An empty list gives 0, which is no valid position and
    // avoids a division by zero.
    struct Case {
        int count, index, position;
    } cases[] = {{10, 23, 4}, {10, 9, 10}, {10, 0, 1}, {10, -1, 10}, {1, 5, 1}, {0, 3, 0}};
    for (const auto& c : cases) {
        LevelSO sized;
        sized.levels.assign(static_cast<size_t>(c.count), "levels/Test_House");
        EXPECT_EQ(sized.ListPosition(c.index), c.position) << c.count << " levels, index " << c.index;
    }

    LevelSO empty;
    // One capture serves the rest of the test, so the empty list's single line and the special
    // level count are told apart by their text.
    Engine::LogCapture log;
    EXPECT_EQ(empty.GetLevel(7), nullptr);
    EXPECT_EQ(log.Count("level list is empty"), 1);
    EXPECT_EQ(empty.CountSpecialLevel(), 0);
    EXPECT_EQ(list.CountSpecialLevel(), 1);
    EXPECT_EQ(log.Count("SPECIAL LEVELS = 1"), 1);
}

// A refused asset must say where it is wrong, so the expected text holds the element path as well
// as the reason, for example data[0].skinIndex. Someone editing the data by hand has just this
// message to go by.
TEST_F(GameDataTest, DamagedAsset_IsRefusedNamingTheElement) {
    struct Case {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"format": 2, "data": []})", "format: must be 1"},
        {R"({"format": 1, "data": [{"unlockInLevel": 5}]})", "data[0].skinIndex: is missing"},
        {R"({"format": 1, "data": [{"unlockInLevel": 5, "skinIndex": 1.5}]})",
         "data[0].skinIndex: is not an integer"},
    };
    for (const auto& c : cases) {
        try {
            nlohmann::json::parse(c.text).get<ReachLevelSO>();
            // Reached when parsing raised no exception, that is, when the damaged text was
            // accepted.
            ADD_FAILURE() << c.field;
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
    auto shop = R"({"format": 1, "pensInShop": [{"defaultState": "Chosen"}], "bgsInShop": []})";
    try {
        nlohmann::json::parse(shop).get<ItemShopData>();
        ADD_FAILURE();
    } catch (const std::exception& e) {
        // Compares the whole message, so both the path and the quoted value must be exact.
        EXPECT_STREQ(e.what(), "pensInShop[0].defaultState: unknown value 'Chosen'");
    }
}

TEST_F(GameDataTest, CatalogueCheck_FindsEachBrokenRule) {
    // The smallest catalogue used here that keeps the rules: pen 0 and the background are chosen
    // by default, pen 1 costs 500, and pen 2 unlocks at level 5, matching the track row {5, 2}.
    auto base = [] {
        ItemShopData shop;
        shop.pensInShop.resize(3);
        shop.bgsInShop.resize(1);
        shop.pensInShop[0].defaultState = shop.bgsInShop[0].defaultState = ItemShopState::Choosed;
        shop.pensInShop[1].value = 500;
        shop.pensInShop[2].typePurchase = ItemShopTypePurchase::UnlockByLevel;
        shop.pensInShop[2].value = 5;
        return shop;
    };
    ReachLevelSO pens;
    pens.data = {{0, 0}, {5, 2}};
    ReachLevelSO bgs;
    bgs.data = {{0, 0}};
    // Fatal, because a problem already present in the base could satisfy a case below without its
    // change having been noticed.
    ASSERT_TRUE(CatalogueCheck::Problems(base(), pens, bgs).empty());

    struct Case {
        const char* expected;
        // Receives the case's own shop and pencil track and edits them in place; the background
        // track stays valid throughout.
        std::function<void(ItemShopData&, ReachLevelSO&)> breakIt;
    } cases[] = {
        {"pensInShop[0].defaultState",
         [](auto& s, auto&) { s.pensInShop[0].defaultState = ItemShopState::Owned; }},
        {"pensInShop[1].defaultState",
         [](auto& s, auto&) { s.pensInShop[1].defaultState = ItemShopState::Choosed; }},
        {"pensInShop[1].value", [](auto& s, auto&) { s.pensInShop[1].value = 0; }},
        {"ReachPencil.data[1].skinIndex: no such position", [](auto&, auto& t) { t.data[1].skinIndex = 3; }},
        {"ReachPencil.data[1].unlockInLevel: differs", [](auto&, auto& t) { t.data[1].unlockInLevel = 6; }},
        {"ReachPencil.data[1].skinIndex: the granted item is not",
         [](auto&, auto& t) { t.data[1].skinIndex = 1; }},
        {"pensInShop[2]: unlocked by level, but no step", [](auto&, auto& t) { t.data.pop_back(); }},
        {"ReachPencil.data[2].unlockInLevel: thresholds must rise",
         [](auto& s, auto& t) {
             // Pen 1 is first made a proper level unlock at 5, so the added row {5, 1} agrees with
             // its item. What remains wrong is the order: a threshold of 5 follows another 5 and
             // does not rise.
             s.pensInShop[1].typePurchase = ItemShopTypePurchase::UnlockByLevel;
             s.pensInShop[1].value = 5;
             t.data.push_back({5, 1});
         }},
        {"bgsInShop[0].bgEffect",
         [](auto& s, auto&) { s.bgsInShop[0].bgTypeEffect = Ostrel::OEnum::BGType::Cosmos; }},
        {"pensInShop[0].lineScale", [](auto& s, auto&) { s.pensInShop[0].lineScale = 0; }},
    };
    for (const auto& c : cases) {
        // Shop and track are built anew for each case, so one edit cannot leak into the next.
        ItemShopData shop = base();
        ReachLevelSO track = pens;
        c.breakIt(shop, track);
        auto problems = CatalogueCheck::Problems(shop, track, bgs);
        // Looks for the expected problem among all those reported, since one edit can break two
        // rules: pointing the step at pen 1 also leaves pen 2 without a step.
        bool found = std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
            return p.find(c.expected) != std::string::npos;
        });
        EXPECT_TRUE(found) << c.expected;
    }
}

// Drives the reward settlement through a freshly created component. A row in the tables holds the
// level that unlocks it and the item it grants, and the saved index is one past the last reached
// row. Each test therefore sets flags and indices first, calls Start, and reads the store.
class OpenDataHandleTest : public Testing::WorldFixture {
protected:
    std::shared_ptr<ReachLevelSO> pens = std::make_shared<ReachLevelSO>();
    std::shared_ptr<ReachLevelSO> bgs = std::make_shared<ReachLevelSO>();

    void SetUp() override {
        WorldFixture::SetUp();
        pens->data = {{0, 0}, {5, 3}, {12, 7}, {20, 9}};
        bgs->data = {{0, 0}, {8, 4}};
    }
    // Each call creates another handle, which stands for another launch of the game. The tables
    // are assigned before the construction scope closes, and the tests read the results straight
    // after the call without running a frame.
    void Start() {
        Engine::World::ConstructionScope scope;
        auto* handle =
            Engine::GameObject::Create("OpenData")->AddComponent<Ostrel::Manager::OpenDataHandle>();
        handle->pencilData = pens;
        handle->bgData = bgs;
    }
};

// 100 plus the reward of 250 gives 350. The second start must leave it there: the reward amount
// may still be stored, but the claim flag was cleared by the first.
TEST_F(OpenDataHandleTest, Start_PaysAnUnpaidChestOnce) {
    Vantix::DataManager::Set_Money(100);
    DataManager::Set_LevelChestReward(250);
    DataManager::Set_LevelChestCanClaim(true);
    Start();
    EXPECT_EQ(Vantix::DataManager::Get_Money(), 350);
    EXPECT_FALSE(DataManager::Get_LevelChestCanClaim());
    Start();
    EXPECT_EQ(Vantix::DataManager::Get_Money(), 350);
}

// Index 3 settles row 2, {12, 7}, so pen 7 becomes owned. Pen 3 from row 1 stays unowned, which
// shows that just the latest step is granted and earlier ones are not filled in. Background index
// 2 settles row 1 and grants item 4.
TEST_F(OpenDataHandleTest, Start_GrantsTheReachedStepsAndClearsTheLoseCounters) {
    DataManager::Set_ReachPencilIndex(3);
    DataManager::Set_ReachPencilCanClaim(true);
    DataManager::Set_ReachBgIndex(2);
    DataManager::Set_ReachBgCanClaim(true);
    // Both lose counters are raised first, because a zero afterwards would prove nothing if they
    // had begun at zero.
    DataManager::Plus_CountLoseNormal();
    DataManager::Plus_CountLoseChallenge();
    Start();
    EXPECT_EQ(DataManager::Get_PenCard(7, ItemShopState::UnOwned), ItemShopState::Owned);
    EXPECT_EQ(DataManager::Get_PenCard(3, ItemShopState::UnOwned), ItemShopState::UnOwned);
    EXPECT_EQ(DataManager::Get_BGCard(4, ItemShopState::UnOwned), ItemShopState::Owned);
    EXPECT_FALSE(DataManager::Get_ReachPencilCanClaim());
    EXPECT_FALSE(DataManager::Get_ReachBgCanClaim());
    EXPECT_EQ(DataManager::Get_CountLoseNormal(), 0);
    EXPECT_EQ(DataManager::Get_CountLoseChallenge(), 0);
    EXPECT_FALSE(Engine::EventSystem::MultiTouchEnabled());
}

// With four rows, indices 0, 5 and -3 point at rows -1, 4 and -4, all outside the table. The claim
// flag is still cleared, so the same bad value is not reported again at the next start.
TEST_F(OpenDataHandleTest, Start_GrantsNothingForAStepOutsideTheTable) {
    for (int index : {0, 5, -3}) {
        // Empties the store for each index, so a card key found below can come from this start
        // alone.
        Engine::PlayerPrefs::DeleteAll();
        DataManager::Set_ReachPencilIndex(index);
        DataManager::Set_ReachPencilCanClaim(true);
        Engine::LogCapture log;
        Start();
        EXPECT_FALSE(DataManager::Get_ReachPencilCanClaim()) << index;
        EXPECT_EQ(log.Count("names no reached step"), 1) << index;
        // The range reaches below zero and past the largest item in the table, so a key composed
        // from a negative or stray index would be found too. HasKey is used because a read would
        // return its default for a missing card.
        for (int pen = -5; pen < 12; ++pen)
            EXPECT_FALSE(Engine::PlayerPrefs::HasKey("PEN_CARD" + std::to_string(pen))) << index;
    }
}

}  // namespace
