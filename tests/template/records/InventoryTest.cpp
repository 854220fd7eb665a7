/*
 * Covers the item list of InventoryMgr, its link to the gold and tickets of the player record, and
 * the two picture tables. A table of cases starts each operation from a given list and compares
 * the result, the list in memory, the stored list and the player record. Gold lives only in the
 * player record, while added tickets are counted both there and in the list. Further tests check
 * logging, a restart with a damaged list, and the fallback rows of the picture tables.
 */
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "template/records/config/GameConst.h"
#include "template/records/stored/InventoryInforDataSO.h"
#include "template/records/stored/InventoryMgr.h"
#include "template/records/stored/RewardItemSO.h"
#include "template/records/stored/UserDataMgr.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldFixture.h"

namespace {

using Engine::PlayerPrefs;

class InventoryTest : public Testing::WorldFixture {
protected:
    // A missing key reads as an empty list, so a case that should store nothing can be compared
    // with {} like the others.
    static std::vector<ItemData> StoredList() {
        if (!PlayerPrefs::HasKey(GameConst::INVENTORY_DATA)) return {};
        std::vector<ItemData> out;
        const auto stored = nlohmann::json::parse(PlayerPrefs::GetString(GameConst::INVENTORY_DATA));
        for (const auto& e : stored["itemList"])
            out.emplace_back(e["Id"].get<int>(), e["SubType"].get<int>(), e["Num"].get<int>());
        return out;
    }
};

TEST_F(InventoryTest, AddsUsesAndLookUps) {
    struct Case {
        const char* what;
        std::vector<ItemData> start;
        // Operations that return nothing are followed by a comma and true, which gives every case
        // a bool to compare.
        std::function<bool(InventoryMgr&)> act;  // what the operation returns, when it returns something
        bool result;
        std::vector<ItemData> list;  // afterwards, in memory and stored
        int gold, tickets;           // the player record afterwards (a new player has 100 and 0)
    };
    const int kMax = std::numeric_limits<int>::max();
    // Using an item touches the list alone, even for tickets: from a list count of 2, UseItem(2,
    // 1) leaves 1 there and the player record at 0. An entry used up stays in the list with count
    // 0, and an id without an entry cannot be used, not even 0 times. Negative counts are taken as
    // plain arithmetic: 1 plus -3 is -2, and using -2 brings it back to 0.
    const Case cases[] = {
        {"gold goes to the player record only",
         {},
         [](InventoryMgr& m) { return m.AddItem(1, 50), true; },
         true,
         {},
         150,
         0},
        {"tickets go to the record and the list",
         {},
         [](InventoryMgr& m) { return m.AddItem(2, 3), true; },
         true,
         {ItemData(2, 1, 3)},
         100,
         3},
        {"one entry per id",
         {},
         [](InventoryMgr& m) { return m.AddItem(7, 2), m.AddItem(7, 2), true; },
         true,
         {ItemData(7, 1, 4)},
         100,
         0},
        {"a list in order, one save",
         {},
         [](InventoryMgr& m) {
             // The entries are applied in order: item 7 goes to 2 and later down to 1 while
             // keeping its first place, 5 gold raises the player from 100 to 105 without a list
             // entry, and item 3 is appended.
             return m.AddItem({ItemData(7, 2), ItemData(1, 5), ItemData(3, 1), ItemData(7, -1)}), true;
         },
         true,
         {ItemData(7, 1, 1), ItemData(3, 1, 1)},
         105,
         0},
        {"too few to use",
         {ItemData(7, 1, 4)},
         [](InventoryMgr& m) { return m.UseItem(7, 5); },
         false,
         {ItemData(7, 1, 4)},
         100,
         0},
        {"using all leaves the entry at 0",
         {ItemData(7, 1, 4)},
         [](InventoryMgr& m) { return m.UseItem(7, 4); },
         true,
         {ItemData(7, 1, 0)},
         100,
         0},
        {"using an unknown item", {}, [](InventoryMgr& m) { return m.UseItem(7, 0); }, false, {}, 100, 0},
        {"using tickets leaves the record",
         {ItemData(2, 1, 2)},
         [](InventoryMgr& m) { return m.UseItem(2, 1); },
         true,
         {ItemData(2, 1, 1)},
         100,
         0},
        {"can use",
         {ItemData(7, 1, 4)},
         [](InventoryMgr& m) { return m.CanUseItem(7, 4) && !m.CanUseItem(7, 5) && !m.CanUseItem(8, 0); },
         true,
         {ItemData(7, 1, 4)},
         100,
         0},
        {"cheat sets or appends",
         {ItemData(7, 1, 4)},
         [](InventoryMgr& m) { return m.CheatItem(7, 9), m.CheatItem(3, 2), true; },
         true,
         {ItemData(7, 1, 9), ItemData(3, 1, 2)},
         100,
         0},
        {"an unknown id reads as none",
         {},
         [](InventoryMgr& m) { return m.GetItemData(99) == ItemData(99, 1, 0); },
         true,
         {},
         100,
         0},
        {"negative counts pass",
         {ItemData(7, 1, 1)},
         [](InventoryMgr& m) { return m.AddItem(7, -3), m.UseItem(7, -2); },
         true,
         {ItemData(7, 1, 0)},
         100,
         0},
        {"past the 32-bit range is refused",
         {ItemData(7, 1, kMax), ItemData(2, 1, kMax)},
         [](InventoryMgr& m) {
             // Both additions would give the largest int plus 1, and using the smallest int would
             // subtract a negative and overflow as well. All three leave the counts alone, the
             // refused ticket also stays out of the player record, and the last call supplies the
             // false.
             return m.AddItem(7, 1), m.AddItem(2, 1), m.UseItem(7, std::numeric_limits<int>::min());
         },
         false,
         {ItemData(7, 1, kMax), ItemData(2, 1, kMax)},
         100,
         0},
    };
    for (const Case& c : cases) {
        // Without the reset, gold, tickets and stored items of one case would add to the next.
        Engine::World::Reset();
        InventoryMgr* mgr = InventoryMgr::Instance();
        // The list is assigned directly, past AddItem, so the player record does not learn of
        // starting tickets. That is why those cases still expect 0 there.
        mgr->itemList = c.start;
        // An empty start is not saved, so a case that changes no list also shows that nothing was
        // written.
        if (!c.start.empty()) mgr->SaveData();
        EXPECT_EQ(c.act(*mgr), c.result) << c.what;
        EXPECT_EQ(mgr->itemList, c.list) << c.what;
        EXPECT_EQ(StoredList(), c.list) << c.what;
        UserData& user = UserDataMgr::Instance()->GetUserData();
        EXPECT_EQ(user.Gold, c.gold) << c.what;
        EXPECT_EQ(user.Ticket, c.tickets) << c.what;
    }
}

TEST_F(InventoryTest, UnknownIdsAndUseAreLogged) {
    Engine::LogCapture log;
    InventoryMgr* mgr = InventoryMgr::Instance();
    mgr->AddItem(7, 4);
    mgr->UseItem(7, 1);
    // The line carries 4, the count before the use takes one off, not the 3 that remain.
    EXPECT_TRUE(log.Contains("itemList[i].Num: 4"));
    mgr->GetItemData(99);
    EXPECT_TRUE(log.Contains("GetItemData NotFound 99"));
    // Asking for an unknown id must not add an entry for it.
    EXPECT_EQ(mgr->itemList.size(), 1u);
}

TEST_F(InventoryTest, SurvivesARestartAndADamagedListLosesNothing) {
    Testing::TempDir dir;
    PlayerPrefs::Initialize(dir.Path());
    // The two-argument items get subtype 1, as the list read back below shows. The 5 tickets are
    // also added to the player record and have to survive there too.
    InventoryMgr::Instance()->AddItem({ItemData(3, 2), ItemData(2, 5), ItemData(7, 1)});
    ASSERT_TRUE(PlayerPrefs::Save());
    Engine::World::Reset();
    PlayerPrefs::Initialize(dir.Path());
    EXPECT_EQ(InventoryMgr::Instance()->itemList,
              (std::vector<ItemData>{ItemData(3, 1, 2), ItemData(2, 1, 5), ItemData(7, 1, 1)}));
    EXPECT_EQ(UserDataMgr::Instance()->GetUserData().Ticket, 5);

    // The first row alone would be readable, but one bad id rejects the whole list. Unlike the
    // config tables, nothing is loaded in part; the full text is kept under the damaged key
    // instead.
    const std::string damaged = R"({"itemList":[{"Id":3,"Num":2},{"Id":"two"}]})";
    PlayerPrefs::SetString(GameConst::INVENTORY_DATA, damaged);
    ASSERT_TRUE(PlayerPrefs::Save());
    Engine::World::Reset();
    PlayerPrefs::Initialize(dir.Path());
    // Capturing starts before the first Instance call of this run, since the list is read and the
    // damage logged there.
    Engine::LogCapture log;
    EXPECT_TRUE(InventoryMgr::Instance()->itemList.empty());
    EXPECT_EQ(log.Count("Record 'INVENTORY_DATA'"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("INVENTORY_DATA.damaged"), damaged);
}

TEST(PictureTablesTest, RowsByIdWithTheFirstRowAsFallback) {
    auto rewards = RewardItemSO::Load();
    ASSERT_TRUE(rewards);
    ASSERT_GE(rewards->rewardItemConfigList.size(), 5u);
    EXPECT_EQ(rewards->GetItemConfig(2)->type, ItemType::TICKET);
    // Id 404 has no row and gets the first one, whose item id is 1.
    EXPECT_EQ(rewards->GetItemConfig(404)->itemId, 1);
    // The second argument, 9, does not change the picture: it is the one in the row of item 3.
    EXPECT_EQ(rewards->GetItemSprite(3, 9), rewards->GetItemConfig(3)->image);
    for (const auto& row : rewards->rewardItemConfigList) EXPECT_TRUE(row.image) << row.itemId;
    // An empty table has no first row to fall back on, so the answer is null.
    EXPECT_EQ(RewardItemSO().GetItemConfig(1), nullptr);

    auto icons = InventoryInforDataSO::Load();
    ASSERT_TRUE(icons);
    const auto* ticket = icons->GetInventoryInfor(2);
    ASSERT_TRUE(ticket && ticket->NormalIcon && ticket->GlowIcon);
    EXPECT_NE(ticket->NormalIcon, ticket->GlowIcon);
    // The item-type overloads name the row of that number, and each gives its own icon.
    EXPECT_EQ(icons->GetNormalIcon(ItemType::TICKET), icons->GetNormalIcon(1));
    EXPECT_EQ(icons->GetGlowIcon(ItemType::TICKET), icons->GetGlowIcon(1));
    EXPECT_NE(icons->GetNormalIcon(ItemType::TICKET), icons->GetGlowIcon(ItemType::TICKET));
    // The icon look-up by number falls back to the first row in the same way.
    EXPECT_EQ(icons->GetNormalIcon(404), icons->InventoryInforList().front().NormalIcon);
}

}  // namespace
