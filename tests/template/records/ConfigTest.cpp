/*
 * Checks the shop, lucky spin, daily challenge and lucky wheel tables along with the fixed popup
 * path list, the item pictures and the JSON form of an item. The pick rules run on gift lists
 * built by hand, while the table tests go through ConfigMgr or LoadConfig and then query the
 * loaded rows. Damaged input is written to a temporary assets root, and captured log lines show
 * what the loader did with it.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Resources.h"
#include "template/records/config/ConfigMgr.h"
#include "template/records/config/DailyChallengeConfig.h"
#include "template/records/config/GameConst.h"
#include "template/records/config/ItemImageSO.h"
#include "template/records/config/LuckyWheelConfig.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldFixture.h"

namespace {

TEST(GameConstTest, PopupTable_FortyEntriesInTheirOrder) {
    const auto& entries = GameConst::Popup::Entries();
    EXPECT_EQ(entries.size(), 40u);
    EXPECT_EQ(entries[0], "Prefabs/Lobby/MessagePopup");
    EXPECT_EQ(entries[5], "Prefabs/Lobby/WaitingForGiftPopup");
    EXPECT_EQ(entries[14], "Prefabs/PopupSetting/PopupSetting");
    EXPECT_EQ(entries[19], "Prefabs/Inventory/RewardPopup");
    // Together with the size check above, 40 distinct values prove that no path is listed twice.
    std::set<std::string> distinct(entries.begin(), entries.end());
    EXPECT_EQ(distinct.size(), 40u);
}

// The item count is ten times the id, so a returned item list shows which gift it came from.
LuckySpinGiftData Gift(int id, int rate) {
    LuckySpinGiftData g;
    g.Id = id;
    g.Rate = rate;
    g.Gift = {ItemData(1, id * 10)};
    return g;
}

TEST(LuckySpinConfigTest, Pick_ByRunningSumsAndFallbacks) {
    LuckySpinConfig spin;
    spin.giftList = {Gift(1, 1), Gift(2, 0), Gift(3, 3)};
    // Rates 1, 0 and 3 give the running sums 1, 1 and 4. Draw 0 lies below 1 and picks gift 1;
    // draws 1 to 3 lie below 4 and pick gift 3. Gift 2 adds nothing to the sum, so no draw can
    // reach it.
    const int picked[] = {1, 3, 3, 3};
    for (int r = 0; r < 4; ++r) EXPECT_EQ(spin.GiftForDraw(r)->Id, picked[r]) << r;
    for (int i = 0; i < 50; ++i) EXPECT_NE(spin.GetRandomGift()->Id, 2);
    // Id 99 has no row, so the items of the first gift come back.
    EXPECT_EQ(spin.GetItemList(99), (std::vector<ItemData>{ItemData(1, 10)}));
    EXPECT_EQ(spin.GetGiftConfig(3)->Id, 3);

    spin.giftList = {Gift(1, 0), Gift(2, 0)};
    EXPECT_EQ(spin.GetRandomGift()->Id, 2);  // all zero: the last
    spin.giftList.clear();
    EXPECT_EQ(spin.GetRandomGift(), nullptr);
    EXPECT_EQ(spin.GetGiftConfig(1), nullptr);
}

class ConfigTest : public Testing::WorldFixture {};

TEST_F(ConfigTest, ShippedTables_LoadAndAnswerTheirLookUps) {
    // The capture has to exist before the first Instance call, because the load itself writes the
    // ShopConfig line expected below.
    Engine::LogCapture log;
    ConfigMgr* mgr = ConfigMgr::Instance();
    ASSERT_FALSE(mgr->shopConfig.itemConfigDatas.empty());
    const ItemConfigData* gold = mgr->shopConfig.GetItemConfigData(2);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->Type, ShopItemType::GOLD);
    EXPECT_EQ(gold->Gift.front().Num, 500);
    EXPECT_EQ(mgr->shopConfig.GetItemConfigData(404), nullptr);
    EXPECT_TRUE(log.Contains("GetItemConfigData NotFound 404"));
    EXPECT_EQ(mgr->luckySpinConfig.giftList.size(), 8u);
    EXPECT_TRUE(log.Contains("ShopConfig LoadConfig"));

    DailyChallengeConfig tasks;
    tasks.LoadConfig();
    EXPECT_FALSE(tasks.GetTaskByDifficult(TaskDifficult::Hard).empty());
    // An unknown task id is logged and answered with the first row, whereas the shop look-up above
    // answers null.
    EXPECT_EQ(tasks.GetTaskConfig(999)->Id, tasks.datas.front().Id);
    EXPECT_TRUE(log.Contains("GetTask NOTFOUND 999"));
    LuckyWheelConfig wheel;
    wheel.LoadConfig();
    EXPECT_EQ(wheel.GetGiftConfigData(2)->Number, 1);
    EXPECT_EQ(wheel.GetGiftConfigData(4), nullptr);
    EXPECT_EQ(log.Count("Config:"), 0);
}

TEST_F(ConfigTest, DamagedTables_AreLoggedAndSkipped) {
    Testing::TempDir dir;
    const auto root = std::filesystem::path(dir.Path());
    std::filesystem::create_directories(root / "data" / "Configs");
    // Record 1 has text for its id and is dropped, and the second id 1 is reported but kept, so
    // three of the four records remain.
    std::ofstream(root / "data" / "Configs" / "ShopConfig.json")
        << R"([{"Id": 1, "Name": "a"}, {"Id": "x"}, {"Id": 1, "Name": "b"}, {"Id": 2}])";
    std::ofstream(root / "data" / "Configs" / "LuckySpinConfig.json") << R"({"Id": 1})";
    const auto previous = Engine::Resources::AssetsRoot();
    Engine::Resources::SetAssetsRoot(root);
    Engine::LogCapture log;
    // The tables are read inside this call, so the temporary root is needed only around it.
    ConfigMgr* mgr = ConfigMgr::Instance();
    Engine::Resources::SetAssetsRoot(previous);

    EXPECT_EQ(mgr->shopConfig.itemConfigDatas.size(), 3u);
    // The look-up returns the first of the two rows with id 1.
    EXPECT_EQ(mgr->shopConfig.GetItemConfigData(1)->Name, "a");
    EXPECT_NE(mgr->shopConfig.GetItemConfigData(2), nullptr);
    EXPECT_EQ(log.Count("record 1 of 'data/Configs/ShopConfig' is skipped"), 1);
    EXPECT_EQ(log.Count("item id 1 is repeated"), 1);
    EXPECT_EQ(log.Count("'data/Configs/LuckySpinConfig' is not a JSON list"), 1);
    EXPECT_TRUE(mgr->luckySpinConfig.giftList.empty());
}

TEST(ItemImageSOTest, ItemsWithoutARow_HaveNoPicture) {
    ItemImageSO so = nlohmann::json::parse(R"({"datas": [{"itemId": 1, "sprite": ""}, {"itemId": 2}]})");
    EXPECT_EQ(so.datas.size(), 2u);
    EXPECT_EQ(so.GetItemImage(3), nullptr);
}

TEST(ItemDataTest, StoredEntries_ReadMissingKeysAsOne) {
    ItemData item = nlohmann::json::parse(R"({"Id": 7})");
    EXPECT_EQ(item, ItemData(7, 1, 1));
    // The three-argument constructor takes id, subtype and count in that order, while the JSON
    // keys come out sorted by name.
    EXPECT_EQ(nlohmann::json(ItemData(4, 2, 9)).dump(), R"({"Id":4,"Num":9,"SubType":2})");
}

}  // namespace
