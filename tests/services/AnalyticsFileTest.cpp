/*
 * Starts the analytics services on a data folder, reports two game events and one ad revenue
 * through TrackingManager, and parses the files that the local client and the local attribution
 * service wrote. The settings must be in place before the first service is created, and the
 * pending work must settle before the files are read.
 */
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "sdk/analytics/LocalAnalyticsClient.h"
#include "sdk/attribution/LocalAttribution.h"
#include "services/analytics/AppsFlyerAnalyticsObj.h"
#include "services/analytics/CrashlyticsManager.h"
#include "services/analytics/FirebaseAnalyticsObj.h"
#include "services/analytics/TrackingManager.h"
#include "services/analytics/TrackingObjScript.h"
#include "services/remoteconfig/RemoteConfigMgr.h"
#include "tests/sdk/SdkFixture.h"

namespace {

class AnalyticsFileTest : public Testing::SdkFixture {};

// The services start as the game starts them, the game reports through the facade, and what it
// reported can be read back from the data folder.
TEST_F(AnalyticsFileTest, HeadlessRun_EventsCanBeReadBackFromTheDataFolder) {
    Sdk::Settings s;
    s.dataDir = Folder();
    s.delayScale = 0.05;
    Sdk::Registry::Configure(s);

    Engine::GameObject::Create("Tracking")->AddComponent<Tavoro::TrackingObjScript>();
    CrashlyticsManager::Instance()->AsyncInit();
    Seconds(0.5f);
    Tavoro::FirebaseAnalyticsObj::Instance()->AsyncInit();
    RemoteConfigMgr::Instance()->AsyncInit();
    Tavoro::AppsFlyerAnalyticsObj::Instance();
    // Reported right after the start calls, before anything has settled. It must still be the
    // first line of the file, so an event this early may not be lost.
    Tavoro::TrackingManager::AnalyticsEventWithParameter("play_level", {{"level", 1}, {"mode", "classic"}});
    Settle();
    Seconds(1.0f);
    Tavoro::TrackingManager::AnalyticsEventWithParameter("win_level", {{"level", 1}, {"time_play", 12.5}});
    Tavoro::TrackingManager::AnalyticsAdRevenue(Tavoro::EMediationType::ApplovinMax, "unity", "unit-1",
                                                "INTER", "next_level", 0.002, "USD");
    Settle();

    auto lines = ReadLines(Folder() / Sdk::Analytics::LocalAnalyticsClient::FileName);
    // Stops the test on a wrong count, because the indexes below would otherwise run past the end.
    ASSERT_EQ(lines.size(), 3u);
    std::vector<nlohmann::json> events;
    for (const auto& line : lines) events.push_back(nlohmann::json::parse(line));
    EXPECT_EQ(events[0]["event"], "play_level");
    // Event parameters are stored as text, so level 1 reads "1". The ad revenue further down stays
    // a JSON number.
    EXPECT_EQ(events[0]["params"], (nlohmann::json{{"level", "1"}, {"mode", "classic"}}));
    EXPECT_EQ(events[1]["event"], "win_level");
    EXPECT_EQ(events[1]["params"]["time_play"], "12.5");
    EXPECT_EQ(events[2]["event"], "ad_impression");
    EXPECT_EQ(events[2]["params"]["ad_platform"], "AppLovin");
    EXPECT_DOUBLE_EQ(events[2]["params"]["value"].get<double>(), 0.002);
    for (const auto& e : events) EXPECT_TRUE(e.contains("time"));

    auto attribution = ReadLines(Folder() / Sdk::Attribution::LocalAttribution::FileName);
    ASSERT_EQ(attribution.size(), 3u);
    // Attribution received the same three reports in the same order, which puts win_level at index
    // 1.
    EXPECT_EQ(nlohmann::json::parse(attribution[1])["event"], "win_level");
}

}  // namespace
