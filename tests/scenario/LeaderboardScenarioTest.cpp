#include <gtest/gtest.h>

#include <string>

#include "app/scenes/LobbyScene.h"
#include "engine/backend/Input.h"
#include "engine/backend/raster/OffscreenRenderer.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/time/Clock.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/popups/UIManager.h"
#include "framework/widgets/StateButton.h"
#include "sdk/Registry.h"
#include "sdk/core/ServiceClock.h"
#include "sdk/online/LocalOnlineServices.h"
#include "services/leaderboard/EnterPlayerNamePopup.h"
#include "services/leaderboard/LeaderboardItem.h"
#include "services/leaderboard/LeaderboardMgr.h"
#include "services/leaderboard/LeaderboardsUI.h"
#include "services/leaderboard/RewardPopup.h"
#include "template/lobby/MainMenu.h"
#include "template/records/stored/UserDataMgr.h"
#include "tests/support/PlaySceneFixture.h"

namespace {

// The lobby on the frame clock, as headless runs keep it: the stand-ins' delays and the dates
// move with the frames.
class LeaderboardScenarioTest : public Testing::PlaySceneFixture {
protected:
    void SetUp() override {
        PlaySceneFixture::SetUp();
        Engine::Sprite::SetDecodeOnLoad(true);
        Sdk::ServiceClock::UseFrameTime();
        Engine::Clock::FollowFrameTime();
        Sdk::Registry::Configure(Sdk::Settings{});
    }
    static MainMenu* Lobby() { return Engine::World::Get().FindObjectOfType<MainMenu>(); }
    template <typename T>
    static T* Open() {
        T* popup = UIManager::Instance()->GetScreen<T>();
        return popup && popup->gameObject()->activeInHierarchy() ? popup : nullptr;
    }
    static int Calls(const char* call) { return Sdk::Registry::LocalOnlineServices().journal().Count(call); }
    static void Shot(const std::string& name) { Testing::SaveShots(name); }
};

// A new player through the pointer: the lobby's leaderboard button asks for a name, the typed
// name goes to the service, and the button then opens the list on the global board; the weekly
// tab loads its board. The three popups are kept as PNGs in the test temporary folder.
TEST_F(LeaderboardScenarioTest, Scenario_NameThenBothBoards) {
    Ostrel::App::SceneTable::Register();
    Engine::SceneManager::LoadScene(Ostrel::App::LobbyScene::kBuildIndex);
    Seconds(0.5f);
    MainMenu* menu = Lobby();
    ASSERT_NE(menu, nullptr);

    ASSERT_TRUE(Tap(menu->leaderboardButton->transform()));
    ASSERT_GE(RunUntil([] { return Open<EnterPlayerNamePopup>() != nullptr; }, 1.0f), 0);
    EnterPlayerNamePopup* name = Open<EnterPlayerNamePopup>();
    Seconds(0.5f);
    ASSERT_TRUE(Tap(name->nameInput->transform()));
    Engine::Input::QueueText("Ann Lee");
    Frames(1);
    Shot("leaderboard-name");
    ASSERT_TRUE(Tap(name->updateButton->transform()));
    ASSERT_GE(RunUntil([] { return Open<EnterPlayerNamePopup>() == nullptr; }, 1.0f), 0);
    ASSERT_GE(RunUntil([] { return Calls("UpdatePlayerName") == 1; }, 3.0f), 0);
    EXPECT_EQ(UserDataMgr::Instance()->GetUserData().UserName, "Ann Lee");
    Seconds(0.5f);

    ASSERT_TRUE(Tap(menu->leaderboardButton->transform()));
    ASSERT_GE(RunUntil([] { return Open<LeaderboardsUI>() != nullptr; }, 1.0f), 0);
    LeaderboardsUI* list = Open<LeaderboardsUI>();
    LeaderboardMgr* mgr = LeaderboardMgr::Instance();
    ASSERT_GE(RunUntil([&] { return list->DataList().size() == 20u; }, 3.0f), 0);
    EXPECT_EQ(list->CurLeaderboardType(), LeaderboadType::GLOBAL);
    EXPECT_TRUE(list->globalButton->State());
    Seconds(3.0f);
    EXPECT_EQ(list->VisibleItems().at(1)->nameText->text(), "Lucas");
    EXPECT_EQ(list->myItem->nameText->text(), "Ann Lee");
    EXPECT_EQ(list->myItem->rankText->text(), "25");
    Shot("leaderboard-global");

    ASSERT_TRUE(Tap(list->weeklyButton->transform()));
    EXPECT_EQ(list->CurLeaderboardType(), LeaderboadType::WEEKLY);
    EXPECT_FALSE(list->globalButton->State());
    ASSERT_GE(RunUntil([&] { return mgr->dataList.size() == 20u; }, 3.0f), 0);
    Seconds(3.0f);
    EXPECT_EQ(Calls("GetScores"), 2);
    EXPECT_EQ(list->DataList().front().playerName, "Mia Chen#4410");
    EXPECT_EQ(list->VisibleItems().at(0)->nameText->text(), "Mia Chen");
    Shot("leaderboard-weekly");
    // The tab already shown stays on when tapped, and asks nothing.
    ASSERT_TRUE(Tap(list->weeklyButton->transform()));
    EXPECT_TRUE(list->weeklyButton->State());
    EXPECT_FALSE(list->globalButton->State());
    Seconds(0.5f);
    EXPECT_EQ(Calls("GetScores"), 2);

    mgr->ShowLeaderBoardReward(0);
    ASSERT_GE(RunUntil([] { return Open<RewardPopup>() != nullptr; }, 1.0f), 0);
    Seconds(1.5f);
    Shot("leaderboard-reward");
}

}  // namespace
