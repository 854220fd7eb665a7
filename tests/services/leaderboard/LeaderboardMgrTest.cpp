#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/messages/EventManager.h"
#include "framework/popups/MessagePopup.h"
#include "services/leaderboard/LeaderboardItem.h"
#include "services/leaderboard/LeaderboardsUI.h"
#include "services/leaderboard/RewardPopup.h"
#include "template/records/stored/UserDataMgr.h"
#include "tests/services/leaderboard/LeaderboardFixture.h"

namespace {

using Sdk::Online::ErrorCode;
using Sdk::Online::LeaderboardServer;

class LeaderboardMgrTest : public Testing::LeaderboardFixture {
protected:
    static std::vector<std::string> Posted(size_t from = 0) {
        std::vector<std::string> boards;
        const auto entries = Online().journal().Entries("AddPlayerScore");
        for (size_t i = from; i < entries.size(); ++i)
            boards.push_back(entries[i].args[0] + " " + entries[i].args[1]);
        return boards;
    }
    // Puts the signed-in player's score on a board, as an earlier run would have.
    static void Score(const std::string& board, double score) {
        const std::string me = Online().PlayerId();
        Online().WithServer([&](LeaderboardServer& s) {
            s.AddScore(me, board, score, R"({"country":"fr","avatar":"2","frameId":"3"})",
                       Engine::Clock::UtcTicks());
        });
    }
    LeaderboardsUI* OpenList() {
        UIManager::Instance()->ShowPopup(GameConst::Popup::LEADERBOARDS_UI);
        Seconds(1.0f);
        return Shown<LeaderboardsUI>();
    }
};

// The starting 0 goes once to each board; the record is marked, and stored in its four keys, only
// once both posts landed, so a failed one is made again at the next sign-in, and later sign-ins
// post nothing.
TEST_F(LeaderboardMgrTest, StartingScores_MarkedOnlyOnceBothBoardsHoldThem) {
    Online().ScriptFailure("AddPlayerScore", ErrorCode::NetworkError);
    LeaderboardMgr* mgr = SignedIn();
    EXPECT_EQ(Posted(), (std::vector<std::string>{"FennoWeekly 0.0", "FennoGlobal 0.0"}));
    EXPECT_FALSE(mgr->data.hasInitScore);
    EXPECT_TRUE(Stored().is_null());

    mgr->SignInAnonymously();
    Seconds(1.0f);
    EXPECT_EQ(Posted(2), (std::vector<std::string>{"FennoWeekly 0.0", "FennoGlobal 0.0"}));
    EXPECT_TRUE(mgr->data.hasInitScore);
    const auto stored = Stored();
    std::vector<std::string> keys;
    for (const auto& [k, v] : stored.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"hasInitScore", "weeklyScore", "globalScore",
                                              "lastTimeGetLastRank"}));
    EXPECT_TRUE(stored["hasInitScore"].get<bool>());
    EXPECT_EQ(Online().journal().Last("AddPlayerScore")->args[2],
              R"({"avatar":"1","country":"us","frameId":"1"})");
    EXPECT_EQ(UserDataMgr::Instance()->GetUserData().UserID, Online().PlayerId());

    mgr->SignInAnonymously();
    Seconds(1.0f);
    EXPECT_EQ(Posted().size(), 4u);
}

// A board loaded again within 30 s of its last request shows the rows held, 0.35 s later, and asks
// nothing; a failed load keeps the rows and also holds the next request off for 30 s.
TEST_F(LeaderboardMgrTest, BoardLoads_WithinThirtySecondsReuseTheHeldRows) {
    PopupScene();
    LeaderboardMgr* mgr = SignedIn();
    LeaderboardsUI* ui = OpenList();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(mgr->globalDataList.size(), 20u);
    EXPECT_EQ(Calls("GetScores"), 1);

    auto firstRow = [&] { return ui->VisibleItems().at(0)->container->localScale().x; };
    Seconds(10.0f);
    mgr->GetGlobalScores();
    Frames(1);
    EXPECT_EQ(firstRow(), 0.0f);
    Seconds(0.44f);  // the first row starts at 0.35 + 0.125 s
    EXPECT_EQ(firstRow(), 0.0f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(firstRow(), 1.0f);
    EXPECT_EQ(Calls("GetScores"), 1);

    Seconds(20.0f);
    Online().ScriptFailure("GetScores", ErrorCode::NetworkError);
    mgr->GetGlobalScores();
    Seconds(1.0f);
    EXPECT_EQ(Calls("GetScores"), 2);
    EXPECT_EQ(mgr->globalDataList.size(), 20u);
    EXPECT_FLOAT_EQ(firstRow(), 1.0f);  // not reloaded
    Seconds(5.0f);
    mgr->GetGlobalScores();
    Seconds(1.0f);
    EXPECT_EQ(Calls("GetScores"), 2);
    Seconds(25.0f);
    mgr->GetGlobalScores();
    Seconds(1.0f);
    EXPECT_EQ(Calls("GetScores"), 3);
}

// A player outside the top 20 has the own entry asked for and shown in the own row; one inside
// is found among the rows.
TEST_F(LeaderboardMgrTest, OwnEntry_AskedForOnlyWhenOutsideTheTop20) {
    PopupScene();
    LeaderboardMgr* mgr = SignedIn();
    LeaderboardsUI* ui = OpenList();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(Calls("GetPlayerScore"), 1);
    EXPECT_EQ(Online().journal().Last("GetPlayerScore")->args[0], "FennoGlobal");
    EXPECT_EQ(mgr->myGlobalData.rank, 24);
    EXPECT_EQ(mgr->myGlobalData.playerId, Online().PlayerId());
    EXPECT_EQ(ui->myItem->rankText->text(), "25");
    EXPECT_EQ(Stored()["globalScore"], 0);

    Score("FennoWeekly", 5000);
    ui->ShowWeeklyBoard(true);
    Seconds(1.0f);
    EXPECT_EQ(Calls("GetPlayerScore"), 1);
    EXPECT_EQ(mgr->myData.rank, 0);
    EXPECT_EQ(ui->myItem->rankImage->gameObject()->activeSelf(), true);
    EXPECT_EQ(ui->VisibleItems().at(0)->data.playerId, Online().PlayerId());
}

// Names travel with '|' for their spaces and come back with them on both boards; a page with a
// row whose metadata does not read leaves the rows held before it as they were.
TEST_F(LeaderboardMgrTest, Rows_ShowSpacesOnBothBoardsAndABadPageChangesNothing) {
    PopupScene();
    LeaderboardMgr* mgr = SignedIn();
    Score("FennoWeekly", 50000);
    Score("FennoGlobal", 50000);
    mgr->UpdatePlayerName("Ann Lee");
    Seconds(1.0f);
    EXPECT_EQ(Online().journal().Last("UpdatePlayerName")->args[0], "Ann|Lee");
    OpenList();
    mgr->GetScores();
    Seconds(1.0f);
    const std::string suffix = LeaderboardServer::NameSuffix(Online().PlayerId());
    ASSERT_EQ(mgr->dataList.size(), 20u);
    EXPECT_EQ(mgr->dataList[0].playerName, "Ann Lee" + suffix);
    EXPECT_EQ(mgr->globalDataList[0].playerName, "Ann Lee" + suffix);
    EXPECT_EQ(mgr->globalDataList[1].playerName, "Mia Chen#4410");
    EXPECT_EQ(mgr->globalDataList[1].country, "us");
    EXPECT_EQ(mgr->dataList[1].playerName, "Mia Chen#4410");

    const std::vector<LeaderboardItemData> before = mgr->globalDataList;
    Online().WithServer([](LeaderboardServer& s) {
        s.AddRival("Odd#0001", 0, 20000, R"({"country":"us","avatar":"x","frameId":"1"})",
                   Engine::Clock::UtcTicks());
    });
    Seconds(31.0f);
    Engine::LogCapture log;
    mgr->GetGlobalScores();
    Seconds(1.0f);
    EXPECT_EQ(log.Count("is no whole number"), 1);
    ASSERT_EQ(mgr->globalDataList.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(mgr->globalDataList[i].playerId, before[i].playerId);
}

// A new high score goes to the global board only when it beats the score last read.
TEST_F(LeaderboardMgrTest, NewHighScore_PostsOnlyABetterScore) {
    LeaderboardMgr* mgr = SignedIn();
    mgr->data.globalScore = 100;
    for (auto [score, posted] : {std::pair{90, false}, std::pair{120, true}}) {
        SCOPED_TRACE(score);
        const size_t before = Posted().size();
        EventManager::BroadcastEvent(GeneralEventName::NewHighScore, score);
        Seconds(0.5f);
        const std::vector<std::string> now = Posted(before);
        EXPECT_EQ(now.size(), posted ? 1u : 0u);
        if (posted) {
            EXPECT_EQ(now[0], "FennoGlobal 120.0");
        }
    }
}

// A name asked for before the sign-in waits for it, then reaches the service.
TEST_F(LeaderboardMgrTest, Rename_BeforeTheSignInIsSentOnceSignedIn) {
    LeaderboardMgr* mgr = LeaderboardMgr::Instance();
    EventManager::BroadcastEvent(StringEventName::ChangePlayerName, std::string("Ann Lee"));
    EXPECT_EQ(Calls("UpdatePlayerName"), 0);
    Seconds(1.5f);
    EXPECT_TRUE(mgr->IsSignedIn);
    EXPECT_EQ(Calls("UpdatePlayerName"), 1);
    EXPECT_EQ(Online().PlayerName(), "Ann|Lee" + LeaderboardServer::NameSuffix(Online().PlayerId()));
}

// Linking with the game services: linked (the record says so and the display name is sent), taken
// by another player (the record says so once the sign-in as that player succeeded), refused (the
// error dialog), or the game-services sign-in cancelled (nothing asked of the service).
TEST_F(LeaderboardMgrTest, Link_EachOutcome) {
    enum class Outcome { Linked, Taken, Refused, Cancelled };
    for (Outcome outcome : {Outcome::Linked, Outcome::Taken, Outcome::Refused, Outcome::Cancelled}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        PopupScene();
        LeaderboardMgr* mgr = SignedIn();
        const std::string me = Online().PlayerId();
        if (outcome == Outcome::Taken)
            Online().WithServer([](LeaderboardServer& s) { s.Link("rival-01", "gpgs:g-local-player:0"); });
        if (outcome == Outcome::Refused)
            Online().ScriptFailure("LinkWithGooglePlayGames", ErrorCode::Unknown);
        if (outcome == Outcome::Cancelled)
            GameServices().ScriptAuthenticate(Sdk::SignIn::SignInStatus::Canceled);
        Engine::LogCapture log;
        mgr->LoginAndLinkGoogle();
        const LoginType& type = UserDataMgr::Instance()->GetUserData().CurLoginType;
        switch (outcome) {
            case Outcome::Linked:
                Seconds(2.0f);
                EXPECT_EQ(log.Count("Link is successful."), 1);
                EXPECT_EQ(type, LoginType::GOOLGE);
                EXPECT_EQ(Online().journal().Last("UpdatePlayerName")->args[0], "Local|Player");
                EXPECT_EQ(Online().PlayerId(), me);
                break;
            case Outcome::Taken:
                ASSERT_TRUE(PumpUntil([&] { return log.Contains("already linked with another account"); }));
                EXPECT_EQ(type, LoginType::Anonymous);
                Seconds(1.0f);
                EXPECT_EQ(log.Count("SignIn is successful."), 1);
                EXPECT_EQ(type, LoginType::GOOLGE);
                EXPECT_EQ(Online().PlayerId(), "rival-01");
                break;
            case Outcome::Refused:
                Seconds(2.0f);
                EXPECT_NE(Shown<MessagePopup>(), nullptr);
                EXPECT_EQ(type, LoginType::Anonymous);
                break;
            case Outcome::Cancelled:
                Seconds(2.0f);
                EXPECT_EQ(log.Count("LoginAndLinkGoogle Canceled"), 1);
                EXPECT_EQ(Calls("LinkWithGooglePlayGames"), 0);
                EXPECT_EQ(type, LoginType::Anonymous);
                break;
        }
        TearDown();
        SetUp();
    }
}

// Last week's rank, checked on a Wednesday: the threshold is the Saturday before at 00:00 UTC. A
// top-three place last week opens the reward popup and stamps the check, so the next one asks
// nothing.
TEST_F(LeaderboardMgrTest, LastWeekRank_RewardsATopThreePlaceOnce) {
    Engine::Clock::SetFixed(Engine::DateTime::FromParts(2026, 12, 16, 9, 0, 0));
    Sdk::Registry::Configure(Sdk::Settings{});  // a server of that week
    PopupScene();
    LeaderboardMgr* mgr = SignedIn();
    Score("FennoWeekly", 99999);
    Engine::Clock::SetFixed(Engine::DateTime::FromParts(2026, 12, 23, 9, 0, 0));
    mgr->data.lastTimeGetLastRank = Engine::DateTime::FromParts(2026, 12, 18, 23, 0, 0).Ticks();
    mgr->GetLastWeekRank();
    Seconds(2.0f);
    EXPECT_EQ(Online().journal().Last("GetPlayerScore")->args[0], "FennoWeekly_2026-12-14");
    RewardPopup* reward = Shown<RewardPopup>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->rank, 0);
    EXPECT_EQ(Stored()["lastTimeGetLastRank"].get<std::int64_t>(), Engine::Clock::UtcTicks());

    mgr->GetLastWeekRank();
    Seconds(1.0f);
    EXPECT_EQ(Calls("GetVersions"), 1);
}

// The name popup's Google button may be what makes the manager: the link comes after its sign-in.
TEST_F(LeaderboardMgrTest, Link_FromAManagerJustMade) {
    Engine::LogCapture log;
    LeaderboardMgr::Instance()->LoginAndLinkGoogle();
    Seconds(3.0f);
    EXPECT_EQ(log.Count("Link is successful."), 1);
    EXPECT_EQ(UserDataMgr::Instance()->GetUserData().CurLoginType, LoginType::GOOLGE);
}

}  // namespace
