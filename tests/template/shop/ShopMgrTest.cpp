#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "framework/data/Timer.h"
#include "template/records/config/ConfigMgr.h"
#include "template/records/config/GameConst.h"
#include "template/records/stored/UserDataMgr.h"
#include "template/shop/ShopMgr.h"
#include "tests/support/WorldFixture.h"

namespace {

using Engine::DateTime;

constexpr std::int64_t kSecond = DateTime::kTicksPerSecond;

// The local clock at that time of 2025-06-10 (day 0) or a later day; UTC offset +2 h.
void At(int hour, int minute, int second = 0, int day = 0, int ms = 0) {
    Engine::Clock::SetFixed(
        DateTime::FromParts(2025, 6, 10 + day, hour, minute, second, ms).AddTicks(-2 * 3600 * kSecond), 120);
}

std::int64_t Local(int hour, int minute, int second = 0, int day = 0) {
    return DateTime::FromParts(2025, 6, 10 + day, hour, minute, second).Ticks();
}

class ShopMgrTest : public Testing::WorldFixture {
protected:
    ShopMgr* Mgr() { return ShopMgr::Instance(); }
    float Waits() { return Mgr()->FreeBoxTimer()->Running() ? Mgr()->FreeBoxTimer()->SecondsLeft() : -1; }
};

TEST_F(ShopMgrTest, FirstStart_TheBoxIsReadyAtOnce) {
    At(10, 0);
    Engine::PlayerPrefs::DeleteKey(GameConst::SHOP_DATA);
    ShopMgr* mgr = Mgr();
    Frames(1);
    EXPECT_TRUE(mgr->boxReady);
    EXPECT_TRUE(mgr->IsNotify());
    EXPECT_FALSE(mgr->FreeBoxTimer()->Running());
}

// Each box of a day waits longer than the one before; no wait runs past 23:59:59.
TEST_F(ShopMgrTest, NewFreeBox_WaitsGrowThroughTheDayAndEndAtItsLastSecond) {
    ShopMgr* mgr = Mgr();
    Frames(1);

    // The very first box ever waits 600 s.
    At(9, 0);
    mgr->OnReceiveFreeBox();
    EXPECT_EQ(mgr->CurFreeBoxData().index, 1);
    EXPECT_FLOAT_EQ(Waits(), 600);
    EXPECT_FALSE(mgr->boxReady);

    // The next day's first box (the reset day is over) waits 300 s, the one after 600 s.
    At(10, 0, 0, 1);
    mgr->OnReceiveFreeBox();
    EXPECT_EQ(mgr->CurFreeBoxData().index, 0);
    EXPECT_EQ(mgr->CurFreeBoxData().nextTimeReceive, Local(10, 5, 0, 1));
    EXPECT_FLOAT_EQ(Waits(), 300);
    At(10, 5, 0, 1);
    mgr->OnReceiveFreeBox();
    EXPECT_EQ(mgr->CurFreeBoxData().nextTimeReceive, Local(10, 15, 0, 1));
    EXPECT_FLOAT_EQ(Waits(), 600);

    // A 3600 s step at 23:58 ends at 23:59:59 of that day.
    At(23, 58, 0, 1);
    mgr->OnReceiveFreeBox();
    EXPECT_EQ(mgr->CurFreeBoxData().index, 2);
    EXPECT_EQ(mgr->CurFreeBoxData().nextTimeReceive, Local(23, 59, 59, 1));
    EXPECT_FLOAT_EQ(Waits(), 119);
}

TEST_F(ShopMgrTest, NewFreeBox_TheSixthAndLaterBoxesOfADayWaitSixHours) {
    ShopMgr* mgr = Mgr();
    Frames(1);
    const float waits[] = {600, 3600, 10800, 21600, 21600, 21600, 21600};
    for (float wait : waits) {
        At(0, 0, 10);
        mgr->OnReceiveFreeBox();
        EXPECT_FLOAT_EQ(Waits(), wait);
    }
    EXPECT_EQ(mgr->CurFreeBoxData().index, 4);
}

// Taken in the day's last second, the wait would be nothing, which a timer never ends.
TEST_F(ShopMgrTest, NewFreeBox_InTheDaysLastSecondTheBoxIsReadyAtOnce) {
    ShopMgr* mgr = Mgr();
    Frames(1);
    At(23, 59, 59, 0, 500);
    mgr->OnReceiveFreeBox();
    EXPECT_TRUE(mgr->boxReady);
    EXPECT_FALSE(mgr->FreeBoxTimer()->Running());
}

// A restart rebuilds the wait from the stored times, and on a later day the box is ready.
TEST_F(ShopMgrTest, StartFreeBoxTimer_ARestartContinuesTheWaitAndALaterDayIsReady) {
    ShopMgr* mgr = Mgr();
    Frames(1);
    At(10, 0);
    mgr->OnReceiveFreeBox();
    const std::string stored = Engine::PlayerPrefs::GetString(GameConst::SHOP_DATA);
    EXPECT_NE(stored.find("\"freeBoxData\":{\"index\":1,"), std::string::npos) << stored;

    struct Case {
        int hour, minute, day;
        float wait;  // -1: ready
    } cases[] = {{10, 4, 0, 360}, {10, 10, 0, -1}, {9, 0, 1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour * 100 + c.minute);
        At(c.hour, c.minute, 0, c.day);
        mgr->freeBoxData = {};
        mgr->boxReady = false;
        mgr->FreeBoxTimer()->Stop();
        mgr->Parse(stored);
        mgr->StartFreeBoxTimer();
        EXPECT_EQ(mgr->boxReady, c.wait < 0);
        EXPECT_FLOAT_EQ(Waits(), c.wait);
    }
}

TEST_F(ShopMgrTest, GetAmountFlyingGoldItem_FiveTenOrTwentyCoins) {
    const std::pair<int, int> cases[] = {{0, 5}, {1000, 5}, {1001, 10}, {5000, 10}, {5001, 20}};
    for (auto [gold, coins] : cases) EXPECT_EQ(ShopMgr::GetAmountFlyingGoldItem(gold), coins) << gold;
}

// A gold item credits its first gift's gold; a ticket item its tickets.
TEST_F(ShopMgrTest, OnBuySuccessful_CreditsTheFirstGiftOfTheItemsKind) {
    UserData& record = UserDataMgr::Instance()->GetUserData();
    const ShopConfig& shop = ConfigMgr::Instance()->shopConfig;
    for (const ItemConfigData& item : shop.itemConfigDatas) {
        SCOPED_TRACE(item.Id);
        ASSERT_FALSE(item.Gift.empty());
        const int gold = record.Gold, tickets = record.Ticket;
        Mgr()->OnBuySuccessful(item.Id);
        const bool isGold = item.Type == ShopItemType::GOLD;
        EXPECT_EQ(record.Gold, gold + (isGold ? item.Gift[0].Num : 0));
        EXPECT_EQ(record.Ticket, tickets + (isGold ? 0 : item.Gift[0].Num));
    }
    const int gold = record.Gold;
    Mgr()->OnBuySuccessful(9999);
    EXPECT_EQ(record.Gold, gold);
}

}  // namespace
