#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "sdk/online/LocalOnlineServices.h"
#include "tests/sdk/SdkFixture.h"

namespace {

using namespace Sdk::Online;
using Engine::DateTime;

// The local online services answering inline, on a fixed wall clock (a Wednesday).
class OnlineServicesTest : public Testing::SdkFixture {
public:
    void SetUp() override {
        SdkFixture::SetUp();
        Engine::Clock::SetFixed(DateTime::FromParts(2026, 12, 23, 10, 0, 0));
        service_.emplace();
        service_->SetDelivery(Sdk::Delivery::Inline);
    }
    void TearDown() override {
        service_.reset();
        Engine::Application::SetNetworkMode(Engine::NetworkMode::Auto);
        SdkFixture::TearDown();
    }
    LocalOnlineServices& S() { return *service_; }
    template <typename T>
    static T Now(const Sdk::Future<T>& f) {
        EXPECT_TRUE(f.IsCompleted());
        return *f.Result();
    }
    void Ready() {
        ASSERT_FALSE(Now(S().InitializeAsync()).failed());
        ASSERT_FALSE(Now(S().SignInAnonymouslyAsync()).failed());
    }
    std::optional<LocalOnlineServices> service_;
};

// A call meets its refusal before it reaches the server: services not initialised, nobody signed
// in, no network, or a failure scripted for it; an unknown board is the server's own answer.
TEST_F(OnlineServicesTest, Calls_FailAsTheirCaseSays) {
    struct Case {
        const char* name;
        std::function<void(OnlineServicesTest&)> arrange;
        ErrorKind kind;
        ErrorCode code;
    };
    const std::vector<Case> cases{
        {"not initialised", [](OnlineServicesTest&) {}, ErrorKind::Leaderboards,
         ErrorCode::ServicesNotInitialized},
        {"not signed in", [](OnlineServicesTest& t) { t.Now(t.S().InitializeAsync()); },
         ErrorKind::Leaderboards, ErrorCode::NotSignedIn},
        {"offline",
         [](OnlineServicesTest& t) {
             t.Ready();
             Engine::Application::SetNetworkMode(Engine::NetworkMode::Offline);
         },
         ErrorKind::Leaderboards, ErrorCode::NetworkError},
        {"scripted",
         [](OnlineServicesTest& t) {
             t.Ready();
             t.S().ScriptFailure("GetScores", ErrorCode::LeaderboardNotFound);
         },
         ErrorKind::Leaderboards, ErrorCode::LeaderboardNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service_.emplace();
        S().SetDelivery(Sdk::Delivery::Inline);
        c.arrange(*this);
        const Result<ScoresPage> page = Now(S().GetScoresAsync(LeaderboardServer::kWeeklyBoard, 20, true));
        EXPECT_EQ(page.error.kind, c.kind);
        EXPECT_EQ(page.error.code, c.code);
        EXPECT_FALSE(page.value.has_value());
        Engine::Application::SetNetworkMode(Engine::NetworkMode::Auto);
    }
    // Offline, a sign-in fails as a request, and says so through its event.
    service_.emplace();
    S().SetDelivery(Sdk::Delivery::Inline);
    Now(S().InitializeAsync());
    std::vector<ErrorCode> failed;
    S().AddSignInFailedListener([&](const ServiceError& e) { failed.push_back(e.code); });
    Engine::Application::SetNetworkMode(Engine::NetworkMode::Offline);
    EXPECT_EQ(Now(S().SignInAnonymouslyAsync()).kind, ErrorKind::RequestFailed);
    EXPECT_EQ(failed, std::vector<ErrorCode>{ErrorCode::NetworkError});
    EXPECT_FALSE(S().IsSignedIn());
    // An unknown board.
    Engine::Application::SetNetworkMode(Engine::NetworkMode::Auto);
    Ready();
    EXPECT_EQ(Now(S().GetPlayerScoreAsync("NoSuchBoard")).error.code, ErrorCode::LeaderboardNotFound);
}

// The top of a board comes in rank order with its metadata; a board keeps each player's best;
// a rename keeps the player's own suffix; the game-services account links once.
TEST_F(OnlineServicesTest, Boards_RankBestScoresAndNamesCarryTheirSuffix) {
    Ready();
    const std::string me = S().PlayerId();
    Now(S().AddPlayerScoreAsync(LeaderboardServer::kGlobalBoard, 9000, Metadata{{"country", "fr"}}));
    Now(S().AddPlayerScoreAsync(LeaderboardServer::kGlobalBoard, 10, std::nullopt));
    const ScoresPage top = *Now(S().GetScoresAsync(LeaderboardServer::kGlobalBoard, 20, true)).value;
    ASSERT_EQ(top.results.size(), 20u);
    EXPECT_EQ(top.total, 25);
    for (size_t i = 0; i < top.results.size(); ++i) EXPECT_EQ(top.results[i].rank, static_cast<int>(i));
    const PlayerEntry mine = *Now(S().GetPlayerScoreAsync(LeaderboardServer::kGlobalBoard)).value;
    EXPECT_EQ(mine.score, 9000);
    EXPECT_EQ(mine.rank, 2);
    EXPECT_EQ(top.results[2].metadata, R"({"country":"fr"})");
    EXPECT_EQ(Now(S().GetScoresAsync(LeaderboardServer::kGlobalBoard, 20, false)).value->results[2].metadata,
              "");

    const std::string stored = *Now(S().UpdatePlayerNameAsync("Ann|Lee")).value;
    EXPECT_EQ(stored, "Ann|Lee" + LeaderboardServer::NameSuffix(me));
    EXPECT_EQ(*Now(S().UpdatePlayerNameAsync("Bo")).value, "Bo" + LeaderboardServer::NameSuffix(me));
    EXPECT_EQ(Now(S().UpdatePlayerNameAsync("Ann Lee")).error.code, ErrorCode::InvalidParameters);

    EXPECT_FALSE(Now(S().LinkWithGooglePlayGamesAsync("gpgs:acct:1")).failed());
    S().WithServer([](LeaderboardServer& s) { EXPECT_FALSE(s.Link("rival-01", "gpgs:other:1").failed()); });
    const ServiceError taken = Now(S().LinkWithGooglePlayGamesAsync("gpgs:other:2"));
    EXPECT_EQ(taken.kind, ErrorKind::Authentication);
    EXPECT_EQ(taken.code, ErrorCode::AccountAlreadyLinked);
    EXPECT_FALSE(Now(S().SignInWithGooglePlayGamesAsync("gpgs:other:3")).failed());
    EXPECT_EQ(S().PlayerId(), "rival-01");
    EXPECT_EQ(Now(S().SignInWithGooglePlayGamesAsync("nonsense")).code, ErrorCode::InvalidProviderToken);
}

// Monday 00:00 UTC starts a new week: last week becomes a version with the player's place in it,
// and the rivals post again.
TEST_F(OnlineServicesTest, WeeklyBoard_KeepsLastWeekAsAVersion) {
    Ready();
    Now(S().AddPlayerScoreAsync(LeaderboardServer::kWeeklyBoard, 99999, std::nullopt));
    EXPECT_TRUE(Now(S().GetVersionsAsync(LeaderboardServer::kWeeklyBoard)).value->empty());
    Engine::Clock::Advance(5 * 86400.0);  // Monday 28 December
    const std::vector<BoardVersion> versions =
        *Now(S().GetVersionsAsync(LeaderboardServer::kWeeklyBoard)).value;
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_EQ(versions[0].id, "FennoWeekly_2026-12-21");
    EXPECT_EQ(versions[0].end, "2026-12-28T00:00:00Z");
    EXPECT_EQ(Now(S().GetPlayerScoreAsync(versions[0].id)).value->rank, 0);
    EXPECT_FALSE(Now(S().GetPlayerScoreAsync(LeaderboardServer::kWeeklyBoard)).value.has_value());
    EXPECT_EQ(Now(S().GetScoresAsync(LeaderboardServer::kWeeklyBoard, 20, false)).value->total, 24);
    EXPECT_TRUE(Now(S().GetVersionsAsync(LeaderboardServer::kGlobalBoard)).value->empty());
}

// The server lives in the data folder: the device's session signs the same player in after a
// restart, and a damaged file is set aside with one log line for a freshly seeded server.
TEST_F(OnlineServicesTest, ServerFile_KeepsTheSessionAndReseedsWhenDamaged) {
    S().SetDataFolder(Folder());
    Ready();
    const std::string me = S().PlayerId();
    const std::filesystem::path file = Folder() / LeaderboardServer::kFileName;
    ASSERT_TRUE(std::filesystem::exists(file));

    service_.emplace();
    S().SetDelivery(Sdk::Delivery::Inline);
    S().SetDataFolder(Folder());
    Ready();
    EXPECT_EQ(S().PlayerId(), me);

    std::ofstream(file, std::ios::trunc) << R"({"format":1,"players":[)";
    Engine::LogCapture log;
    service_.emplace();
    S().SetDelivery(Sdk::Delivery::Inline);
    S().SetDataFolder(Folder());
    EXPECT_EQ(log.Count("is damaged"), 1);
    EXPECT_TRUE(std::filesystem::exists(Folder() / (std::string(LeaderboardServer::kFileName) + ".damaged")));
    Ready();
    S().WithServer([](LeaderboardServer& s) { EXPECT_EQ(s.Players().size(), 25u); });
    EXPECT_EQ(Now(S().GetScoresAsync(LeaderboardServer::kGlobalBoard, 20, false)).value->total, 24);
    std::ifstream in(file);
    EXPECT_TRUE(nlohmann::json::accept(in));
}

}  // namespace
