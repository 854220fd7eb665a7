/*
 * Exercises the local analytics, app, messaging and attribution clients handed out by the SDK
 * registry. Tests that inspect files first point the registry at the fixture's folder, then log
 * events and compare up to three records of them: the lines on disk, the client's list in memory
 * and its journal. The dependency check and messaging tests depend on callbacks from workers, so
 * they pump or settle before reading what those callbacks wrote.
 */
#include <atomic>
#include <thread>

#include <nlohmann/json.hpp>

#include "sdk/analytics/LocalAnalyticsClient.h"
#include "sdk/analytics/LocalApp.h"
#include "sdk/analytics/LocalMessaging.h"
#include "sdk/attribution/LocalAttribution.h"
#include "tests/sdk/SdkFixture.h"

namespace {

using namespace Sdk::Analytics;

class AnalyticsTest : public Testing::SdkFixture {
protected:
    // Call it before fetching a client from the registry, as the tests here do, so that the client
    // works with this folder.
    void UseFolder() {
        Sdk::Settings s;
        s.dataDir = Folder();
        s.delayScale = 0.05;
        Sdk::Registry::Configure(s);
    }
};

TEST_F(AnalyticsTest, DependencyCheck_AnswersOnAWorkerAndGatesTheDefaultApp) {
    struct Case {
        DependencyStatus status;
        bool hasApp;
    } cases[] = {{DependencyStatus::Available, true}, {DependencyStatus::Missing, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(DependencyStatusName(c.status)));
        // Gives each case a new app. Otherwise the instance left by the Available case would break
        // the check below that there is none before a dependency check.
        Sdk::Registry::Shutdown();
        auto& app = Sdk::Registry::LocalAnalyticsApp();
        app.ScriptDependencyCheck(c.status, 100);
        EXPECT_FALSE(app.DefaultInstance()) << "no app before a check";
        std::atomic<bool> done{false};
        std::optional<DependencyStatus> seen;
        auto future = Sdk::Registry::AnalyticsApp().CheckAndFixDependenciesAsync();
        future.ContinueWith([&](const DependencyStatus& s) {
            // A plain variable written on a worker; setting the atomic flag afterwards is what
            // lets the test read it once the flag is seen.
            seen = s;
            done = true;
        });
        EXPECT_FALSE(future.IsCompleted()) << "the check takes time";
        ASSERT_TRUE(PumpUntil([&] { return done.load(); }));
        EXPECT_EQ(seen, c.status);
        EXPECT_FALSE(app.journal().Last("CheckAndFixDependenciesAsync.ContinueWith")->mainThread);
        EXPECT_EQ(app.DefaultInstance().has_value(), c.hasApp);
    }
}

TEST_F(AnalyticsTest, AnalyticsClient_WritesOneJsonLinePerEventFromAnyThread) {
    UseFolder();
    auto& client = Sdk::Registry::AnalyticsClient();
    client.LogEvent("win_level", {{"level", 12}, {"time_play", 3.25}, {"mode", "classic"}});
    std::vector<std::thread> threads;
    // Four threads of 25 events make 100, and the single events before and after them bring the
    // file to 102 lines.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&client, t] {
            for (int i = 0; i < 25; ++i) client.LogEvent("tick", {{"thread", t}, {"i", i}});
        });
    // Joining first guarantees that the tutorial event is written last, which the checks on the
    // last line and the last journal entry need.
    for (auto& t : threads) t.join();
    client.LogEvent(Names::EventTutorialComplete);

    auto lines = ReadLines(Folder() / LocalAnalyticsClient::FileName);
    ASSERT_EQ(lines.size(), 102u);
    auto first = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(first["event"], "win_level");
    EXPECT_EQ(first["params"]["level"], 12);
    EXPECT_EQ(first["params"]["time_play"], 3.25);
    EXPECT_EQ(first["params"]["mode"], "classic");
    EXPECT_TRUE(first["time"].is_string());
    // Each line must parse on its own, which shows that writes from different threads did not run
    // into each other.
    for (const auto& line : lines) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
    // An event logged without parameters still has a params entry, and it is empty.
    EXPECT_TRUE(nlohmann::json::parse(lines.back())["params"].empty());
    EXPECT_EQ(Sdk::Registry::LocalAnalyticsClient().journal().Count("LogEvent"), 102);
    EXPECT_EQ(Sdk::Registry::LocalAnalyticsClient().journal().Last("LogEvent")->args[0], "tutorial_complete");
}

// A long run keeps memory flat: the event list and the journal hold a bounded tail of the newest
// entries, while the file on disk keeps every event.
TEST_F(AnalyticsTest, AnalyticsClient_LongRunKeepsARecentTailInMemoryAndAllOnDisk) {
    UseFolder();
    auto& client = Sdk::Registry::LocalAnalyticsClient();
    // Far beyond the limit of 2048 entries, so the lists must have dropped old events along the
    // way.
    constexpr int kEvents = 20000;
    for (int i = 0; i < kEvents; ++i) client.LogEvent("tick", {{"i", i}});
    auto events = client.Events();
    EXPECT_LE(events.size(), 2048u);
    // The lower bound makes sure that trimming leaves a useful tail instead of clearing the list,
    // and it stops the test before the last element of an empty list is read.
    ASSERT_GE(events.size(), 1000u);
    EXPECT_EQ(std::get<int64_t>(events.back().parameters[0].value), kEvents - 1);
    EXPECT_LE(client.journal().Entries().size(), 2048u);
    EXPECT_EQ(client.journal().Last("LogEvent")->args[1], "i=" + std::to_string(kEvents - 1));
    EXPECT_EQ(ReadLines(Folder() / LocalAnalyticsClient::FileName).size(), static_cast<size_t>(kEvents));
}

TEST_F(AnalyticsTest, Attribution_LongRunKeepsARecentTailInMemoryAndAllOnDisk) {
    UseFolder();
    auto& af = Sdk::Registry::LocalAttribution();
    constexpr int kEvents = 5000;
    for (int i = 0; i < kEvents; ++i) {
        af.SendEvent("af_tick", {{"i", std::to_string(i)}});
        // Logged in the same loop because events and revenues are kept in separate lists, each
        // with its own limit, but share one file: 5000 rounds give 10000 lines.
        af.LogAdRevenue({"net", 3, "USD", 0.001}, {{"i", std::to_string(i)}});
    }
    auto events = af.Events();
    auto revenues = af.Revenues();
    EXPECT_LE(events.size(), 2048u);
    EXPECT_LE(revenues.size(), 2048u);
    ASSERT_GE(events.size(), 1000u);
    ASSERT_GE(revenues.size(), 1000u);
    EXPECT_EQ(events.back().values.at("i"), std::to_string(kEvents - 1));
    EXPECT_EQ(revenues.back().second.at("i"), std::to_string(kEvents - 1));
    EXPECT_LE(af.journal().Entries().size(), 2048u);
    EXPECT_EQ(ReadLines(Folder() / Sdk::Attribution::LocalAttribution::FileName).size(),
              static_cast<size_t>(2 * kEvents));
}

TEST_F(AnalyticsTest, Attribution_WritesEventsAndRevenueAndKeepsTheKeyOutOfTheJournal) {
    UseFolder();
    auto& af = Sdk::Registry::AttributionClient();
    af.Init("PLACEHOLDER-DEV-KEY", "ostrel.local");
    std::atomic<bool> started{false};
    af.Start([&](bool ok) { started = ok; });
    // Sent without waiting for Start to report, and both records must still be in the file.
    af.SendEvent("af_level_achieved", {{"af_level", "3"}});
    af.LogAdRevenue(
        {"monetizationNetworkEx", 3, "USD", 0.0021},
        {{"country", ""}, {"ad_unit", "u"}, {"ad_type", "Rewarded"}, {"placement", "HintButton"}});
    ASSERT_TRUE(PumpUntil([&] { return started.load(); }));
    EXPECT_TRUE(af.IsStarted());

    auto lines = ReadLines(Folder() / Sdk::Attribution::LocalAttribution::FileName);
    ASSERT_EQ(lines.size(), 2u);
    auto event = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(event["event"], "af_level_achieved");
    EXPECT_EQ(event["values"]["af_level"], "3");
    auto revenue = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(revenue["ad_revenue"]["mediation_network"], 3);
    EXPECT_EQ(revenue["ad_revenue"]["revenue"], 0.0021);
    EXPECT_EQ(revenue["values"]["placement"], "HintButton");
    // Searches inside each argument, so a key embedded in a longer text would be found too.
    for (const auto& e : af.journal().Entries())
        for (const auto& arg : e.args) EXPECT_EQ(arg.find("PLACEHOLDER-DEV-KEY"), std::string::npos);
}

TEST_F(AnalyticsTest, Messaging_HandsTheTokenToEachSubscriberAndMessagesToAll) {
    auto& push = Sdk::Registry::LocalMessaging();
    std::atomic<int> tokens{0}, messages{0};
    // Begins as true so that the check for false at the end passes only if a token handler really
    // ran.
    std::atomic<bool> tokenOnMain{true};
    push.SetTokenDelayMs(20);
    // Both rounds add the same pair of handlers, so a count of 2 at the end means one call for
    // each subscriber.
    for (int i = 0; i < 2; ++i) {
        Sdk::Registry::Messaging().SubscribeTokenReceived([&](const TokenReceivedArgs& a) {
            if (!a.token.empty()) ++tokens;
            tokenOnMain = Engine::MainThread::IsMainThread();
        });
        Sdk::Registry::Messaging().SubscribeMessageReceived([&](const MessageReceivedArgs& m) {
            if (m.from == "/topics/news") ++messages;
        });
    }
    // Delivered once only; the two counted messages are this one reaching both handlers.
    push.DeliverMessage(MessageReceivedArgs{"/topics/news", "m1", "Hi", "Body", {}}, 10);
    Settle();
    EXPECT_EQ(tokens, 2);
    EXPECT_EQ(messages, 2);
    EXPECT_FALSE(tokenOnMain);
    EXPECT_EQ(push.TokenSubscribers(), 2);
    EXPECT_FALSE(push.journal().Last("MessageReceived")->mainThread);
}

}  // namespace
