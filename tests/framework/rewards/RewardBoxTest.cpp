/*
 * Checks the reward box: how its rows appear, what a claim pays and how the rows return to the
 * pool. Each test turns money or item sources into values and hands the list to Reward, which
 * makes one row for each value and starts the pop-in animation. Claiming pays once for each
 * filling, and closing gives the rows back. A row is reused later, so the tests compare the box's
 * own list with the pool and with the active children.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "framework/data/DataManager.h"
#include "framework/pool/ThePool.h"
#include "framework/rewards/RewardBox.h"
#include "framework/rewards/layouts/RewardLayouts.h"
#include "framework/rewards/sources/GachaItemInFeature.h"
#include "framework/rewards/sources/StaticMoneyInFeature.h"
#include "tests/support/WorldFixture.h"

namespace {

using Vantix::DataManager;
using Vantix::Features::Reward::ItemInRewardBox;
using Vantix::Features::Reward::RewardBox;
using Vantix::Systems::ResourceInGameStruct;

class RewardBoxTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RewardLayouts::Register();
        box = RewardBox::Create();
        ASSERT_NE(box, nullptr);
        money = std::make_shared<Vantix::SourceInGame::StaticMoneyInFeature>();
    }
    std::vector<ResourceInGameStruct> Money(int rows) {
        std::vector<ResourceInGameStruct> list;
        // Each value is worth 100, so the payouts below are the number of rows times 100, doubled
        // by ClaimX2.
        for (int i = 0; i < rows; ++i) list.push_back(money->GenerateValue());
        return list;
    }
    static float Scale(const ItemInRewardBox* row) { return row->transform()->localScale().x; }
    static int Pooled() {
        // Counts the spare rows in the pool, not the ones on show.
        return Vantix::Systems::ThePool::GetStackCount(
            Engine::Resources::FindTemplate(RewardLayouts::ITEM_ROW));
    }

    RewardBox* box = nullptr;
    std::shared_ptr<Vantix::SourceInGame::StaticMoneyInFeature> money;
};

TEST_F(RewardBoxTest, RowsPopInOneTenthOfASecondApart) {
    box->Reward(Money(3));
    ASSERT_EQ(box->itemsSpawned.size(), 3u);
    struct Check {
        float at;
        bool shown[3];
    };
    const Check checks[] = {
        {0.05f, {true, false, false}}, {0.15f, {true, true, false}}, {0.25f, {true, true, true}}};
    float elapsed = 0;
    for (const Check& c : checks) {
        // The times in the table count from the start, so just the difference is waited for. Row i
        // starts at i x 0.1 s: at 0.15 s rows 0 and 1 have begun to grow and row 2 is still at
        // scale 0.
        Seconds(c.at - elapsed);
        elapsed = c.at;
        SCOPED_TRACE(c.at);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Scale(box->itemsSpawned[i].Get()) > 0, c.shown[i]) << i;
    }
    Seconds(0.6f);
    for (const auto& row : box->itemsSpawned) EXPECT_NEAR(Scale(row.Get()), 1.0f, 1e-4f);
    EXPECT_EQ(box->itemsSpawned[0]->title->text(), "100");
    EXPECT_EQ(box->itemsSpawned[0]->image->sprite, money->icon);
}

TEST_F(RewardBoxTest, AFilledBoxPaysOnceWhicheverClaimIsPressed) {
    int start = DataManager::Get_Money();
    box->Reward(Money(1));
    // One row of 100 doubled adds 200. Both later presses find the box already claimed.
    box->ClaimX2();
    EXPECT_EQ(DataManager::Get_Money(), start + 200);
    box->ClaimX2();
    box->Claim();
    EXPECT_EQ(DataManager::Get_Money(), start + 200);
    // Filled again, it pays again; the earlier rows went back to the pool first.
    box->Reward(Money(2));
    EXPECT_EQ(box->itemsSpawned.size(), 2u);
    EXPECT_EQ(Pooled(), 0);  // the two new rows reuse the first and one new
    int active = 0;
    // Counts the children on screen, since an old row left visible would not appear in
    // itemsSpawned.
    for (Engine::Transform* child : box->ItemContent->Children()) active += child->gameObject()->activeSelf();
    EXPECT_EQ(active, 2);
    box->Claim();
    // Two rows of 100 add 200 to the 200 paid before.
    EXPECT_EQ(DataManager::Get_Money(), start + 400);
    // Nothing to show changes nothing.
    box->Reward({});
    EXPECT_EQ(box->itemsSpawned.size(), 2u);
}

TEST_F(RewardBoxTest, ASpecialRowShowsNoNumberAndClosingReturnsEveryRow) {
    auto item = std::make_shared<Vantix::SourceInGame::GachaItemInFeature>();
    // The item borrows the money icon so that it has a picture to give its row.
    item->icons = {money->icon};
    box->Reward({item->GenerateValue(), money->GenerateValue()});
    EXPECT_EQ(box->itemsSpawned[0]->title->text(), "");
    EXPECT_EQ(box->itemsSpawned[1]->title->text(), "100");
    // Closes the box while the rows are still popping in.
    Seconds(0.1f);
    box->Close();
    Frames(1);
    EXPECT_TRUE(box->itemsSpawned.empty());
    EXPECT_EQ(Pooled(), 2);
    // The animation must end with the box, or it would go on scaling rows that are already in the
    // pool.
    EXPECT_FALSE(box->animationSeq.IsAlive());
    // Reopened, it shows what it is given and nothing left over.
    RewardBox* again = RewardBox::Create();
    // Create brings back the existing box, so anything left from the last showing would still be
    // in it.
    EXPECT_EQ(again, box);
    again->Reward(Money(1));
    Seconds(0.6f);
    int active = 0;
    for (Engine::Transform* child : box->ItemContent->Children()) active += child->gameObject()->activeSelf();
    EXPECT_EQ(active, 1);
    EXPECT_FALSE(again->Claimed());
}

}  // namespace
