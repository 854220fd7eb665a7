#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/popups/ToastObject.h"
#include "framework/utils/StringUtility.h"
#include "services/leaderboard/EnterPlayerNamePopup.h"
#include "services/leaderboard/LeaderboardItem.h"
#include "services/leaderboard/LeaderboardItemSO.h"
#include "services/leaderboard/LeaderboardRewardItem.h"
#include "services/leaderboard/LeaderboardsUI.h"
#include "services/leaderboard/RewardPopup.h"
#include "template/records/stored/InventoryMgr.h"
#include "template/records/stored/UserDataMgr.h"
#include "tests/services/leaderboard/LeaderboardFixture.h"

namespace {

class LeaderboardScreensTest : public Testing::LeaderboardFixture {
protected:
    void SetUp() override {
        LeaderboardFixture::SetUp();
        PopupScene();
    }
    static LeaderboardItem* Row() {
        Engine::GameObject* go =
            Engine::Instantiate(Engine::Resources::FindTemplate(LeaderboardLayouts::ITEM));
        return go->GetComponent<LeaderboardItem>();
    }
    static float Scale(Engine::Transform* t) { return t->localScale().x; }
};

// What a row shows of its data: the name up to its '#' and cut past 13 characters, a badge for
// the first three places and the place's number after them, the id cut to 10 characters, and the
// player's own row in its own colours.
TEST_F(LeaderboardScreensTest, Row_ShowsNamePlaceAndId) {
    struct Case {
        const char* name;
        int rank;
        const char* id;
        const char* shownName;
        const char* badge;  // empty: the number
        const char* shownId;
    };
    const std::vector<Case> cases{
        {"Player#1234", 0, "abc", "Player", "img_rank1", "ID:abc"},
        {"ThirteenChars", 1, "0123456789", "ThirteenChars", "img_rank2", "ID:0123456789"},
        {"NineteenCharacters!#0001", 2, "0123456789abcdef", "NineteenCha...", "img_rank3", "ID:0123456789"},
        {"Ann Lee", 3, "", "Ann Lee", "", "ID:"},
    };
    LeaderboardItem* row = Row();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LeaderboardItemData data;
        data.playerName = c.name;
        data.rank = c.rank;
        data.playerId = c.id;
        data.score = 1234.9;
        row->LoadData(data, LeaderboadType::WEEKLY);
        EXPECT_EQ(row->nameText->text(), c.shownName);
        EXPECT_EQ(row->idText->text(), c.shownId);
        EXPECT_EQ(row->scoreText->text(), StringUtility::StandardNumber(1234));
        const bool badge = *c.badge != 0;
        EXPECT_EQ(row->rankImage->gameObject()->activeSelf(), badge);
        EXPECT_EQ(row->rankText->gameObject()->activeSelf(), !badge);
        if (badge)
            EXPECT_NE(row->rankImage->sprite->path.find(c.badge), std::string::npos);
        else
            EXPECT_EQ(row->rankText->text(), "4");
        EXPECT_EQ(row->bgItem->sprite, row->normalBg);
    }
    UserDataMgr::Instance()->GetUserData().UserID = "me";
    LeaderboardItemData mine;
    mine.playerId = "me";
    row->LoadData(mine, LeaderboadType::GLOBAL);
    EXPECT_EQ(row->bgItem->sprite, row->myItemBg);
    EXPECT_EQ(row->nameText->color, row->myNameColor);
}

// Rows come in one after another, k x 0.125 s after the given delay, the own row with the last,
// and the back button once they are all in.
TEST_F(LeaderboardScreensTest, List_RowsAppearOneAfterAnother) {
    UIManager::Instance()->ShowPopup(GameConst::Popup::LEADERBOARDS_UI);
    Seconds(0.2f);
    LeaderboardsUI* ui = Shown<LeaderboardsUI>();
    ASSERT_NE(ui, nullptr);
    std::vector<LeaderboardItemData> rows(8);
    for (int i = 0; i < 8; ++i) rows[i].rank = i;
    ui->DataList(rows);
    ui->ReloadData();
    ui->UpdateMyData(rows[7]);
    ui->StartEffectAppear(0.1f);
    Frames(1);
    const std::vector<LeaderboardItem*> items = ui->VisibleItems();
    ASSERT_EQ(items.size(), 6u);  // the list shows six rows
    EXPECT_FALSE(ui->loadingObj->activeSelf());
    EXPECT_EQ(Scale(ui->backButton->transform()), 0.0f);
    // Row k (from 1) starts 0.1 + k x 0.125 s after the effect began and takes 0.25 s: still out
    // just before, all in just after.
    struct Check {
        float at;
        size_t k;
        bool in;
    };
    std::vector<Check> checks;
    for (size_t k = 1; k <= items.size(); ++k) {
        const float due = 0.1f + static_cast<float>(k) * LeaderboardsUI::APPEAR_STEP;
        checks.push_back({due - 0.03f, k, false});
        checks.push_back({due + 0.28f, k, true});
    }
    std::sort(checks.begin(), checks.end(), [](const Check& a, const Check& b) { return a.at < b.at; });
    const float start = Engine::Time::UnscaledTime() - Testing::WorldFixture::kDelta;
    for (const Check& c : checks) {
        while (Engine::Time::UnscaledTime() - start < c.at) Frames(1);
        const float scale = Scale(items[c.k - 1]->container.Get());
        if (c.in)
            EXPECT_FLOAT_EQ(scale, 1.0f) << c.k;
        else
            EXPECT_EQ(scale, 0.0f) << c.k;
    }
    EXPECT_FLOAT_EQ(Scale(ui->myItem->container.Get()), 1.0f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Scale(ui->backButton->transform()), 1.0f);
}

// The reward popup grants its place's gifts as it opens and saves the inventory once; a place
// without a config takes the last one.
TEST_F(LeaderboardScreensTest, RewardPopup_GrantsThePlacesGiftsOnce) {
    auto table = LeaderboardItemSO::Load();
    ASSERT_NE(table, nullptr);
    for (auto [rank, config] : {std::pair{0, 0}, std::pair{7, 2}}) {
        SCOPED_TRACE(rank);
        Engine::PlayerPrefs::DeleteAll();
        InventoryMgr::Instance()->itemList.clear();
        const int goldBefore = UserDataMgr::Instance()->GetUserData().Gold;
        LeaderboardMgr::Instance()->ShowLeaderBoardReward(rank);
        Frames(2);
        RewardPopup* popup = Shown<RewardPopup>();
        ASSERT_NE(popup, nullptr);
        const auto& gifts = table->itemConfigList[config].giftList;
        ASSERT_EQ(popup->rewardList.size(), gifts.size());
        EXPECT_EQ(popup->rewardList[0]->amountText->text(),
                  "x" + StringUtility::StandardNumber(gifts[0].amount));
        EXPECT_EQ(UserDataMgr::Instance()->GetUserData().Gold, goldBefore + gifts[0].amount);
        EXPECT_EQ(InventoryMgr::Instance()->GetItemData(gifts[1].itemId).Num, gifts[1].amount);
        // Saved with every gift in it.
        const auto stored = nlohmann::json::parse(Engine::PlayerPrefs::GetString(GameConst::INVENTORY_DATA));
        EXPECT_NE(stored.dump().find(std::to_string(gifts[1].amount)), std::string::npos);
        // The lines pop in 0, 0.1 and 0.3 s after the first frame, then the light and the claim text.
        Seconds(0.2f);
        EXPECT_GT(Scale(popup->rewardList[1]->transform()), 0.5f);
        EXPECT_EQ(Scale(popup->claimText->transform()), 0.0f);
        Seconds(1.0f);
        EXPECT_FLOAT_EQ(popup->lightImage->alpha(), 1.0f);
        EXPECT_FLOAT_EQ(Scale(popup->claimText->transform()), 1.0f);
        popup->Close();
        Seconds(0.5f);
        EXPECT_EQ(UserDataMgr::Instance()->GetUserData().Gold, goldBefore + gifts[0].amount);
    }
}

// An empty name is refused with the toast and the popup stays; a name is sent and closes it.
TEST_F(LeaderboardScreensTest, NamePopup_AnEmptyNameToastsAndStays) {
    UserDataMgr::Instance();
    UIManager::Instance()->ShowPopup(GameConst::Popup::LEADERBOARDS_LOGIN);
    Seconds(0.3f);
    EnterPlayerNamePopup* popup = Shown<EnterPlayerNamePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->appleButton->gameObject()->activeSelf());
    ASSERT_TRUE(Tap(popup->updateButton->transform()));
    EXPECT_TRUE(ToastObject::Instance()->bg->gameObject()->activeSelf());
    EXPECT_EQ(ToastObject::Instance()->text->text(), EnterPlayerNamePopup::EMPTY_NAME_TOAST);
    Seconds(0.5f);
    EXPECT_EQ(UIManager::Instance()->TopPopup(), popup);

    ASSERT_TRUE(Tap(popup->nameInput->transform()));
    Engine::Input::QueueText("Ann Lee");
    Frames(1);
    ASSERT_TRUE(Tap(popup->updateButton->transform()));
    Seconds(0.5f);
    EXPECT_NE(UIManager::Instance()->TopPopup(), popup);
    EXPECT_EQ(UserDataMgr::Instance()->GetUserData().UserName, "Ann Lee");
    EXPECT_TRUE(UserDataMgr::Instance()->GetUserData().IsUpdatePlayerName);
    Seconds(1.5f);
    EXPECT_EQ(Calls("UpdatePlayerName"), 1);
}

}  // namespace
