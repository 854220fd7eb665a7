/*
 * Checks that the analytics, crash reporting, messaging and remote config managers start properly
 * in several orders, with the dependency check succeeding or failing. A manager runs its own check
 * when it comes first and relies on the analytics object's check when that one is running or done.
 * Fresh rebuilds the services and scripts the outcome, the small start helpers set the order, and
 * Settle lets pending work finish. The journals of the local services then show which calls were
 * made, how often and on which thread.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "sdk/analytics/LocalAnalyticsClient.h"
#include "sdk/analytics/LocalApp.h"
#include "sdk/analytics/LocalCrashReporting.h"
#include "sdk/analytics/LocalMessaging.h"
#include "sdk/analytics/LocalRemoteConfig.h"
#include "services/analytics/CrashlyticsManager.h"
#include "services/analytics/FirebaseAnalyticsObj.h"
#include "services/analytics/FirebaseMessageObject.h"
#include "services/analytics/TrackingManager.h"
#include "services/remoteconfig/RemoteConfigMgr.h"
#include "tests/sdk/SdkFixture.h"

namespace {

using Sdk::Analytics::DependencyStatus;

class ServiceStartTest : public Testing::SdkFixture {
public:
    using SdkFixture::Settle;

protected:
    // Has to run before a manager is created. The shutdown and the reset come first, because
    // anything scripted before them would go to services that are then discarded.
    void Fresh(DependencyStatus status) {
        Sdk::Registry::Shutdown();
        Engine::World::Reset();
        Sdk::Timing::SetScale(0.05);
        Sdk::Registry::LocalAnalyticsApp().ScriptDependencyCheck(status, 300);
        Sdk::Registry::LocalRemoteConfig().SetServerValues({{"open_ad_on_off", "true"}});
        Sdk::Registry::LocalMessaging().SetTokenDelayMs(100);
    }
    static void StartAnalytics() { Tavoro::FirebaseAnalyticsObj::Instance()->AsyncInit(); }
    // Creating the object is enough to start it, so no AsyncInit call follows as it does for the
    // other two.
    static void CreatePush() { FirebaseMessageObject::Instance(); }
    static void StartRemote() { RemoteConfigMgr::Instance()->AsyncInit(); }
    // HasInstance is asked first so that this question does not itself create the analytics object
    // and change the start order under test.
    static bool AnalyticsChecking() {
        return Tavoro::FirebaseAnalyticsObj::HasInstance() &&
               Tavoro::FirebaseAnalyticsObj::Instance()->IsCheckingDependency();
    }
};

TEST_F(ServiceStartTest, EveryStartOrder_SubscribesOnceAndRunsOneChain) {
    // OnWorker means the subscription came from the manager's own dependency check, off the main
    // thread. OnMain means the manager relied on the analytics object's check, whether finished or
    // still running.
    enum class Subscribed { No, OnWorker, OnMain };
    struct Case {
        const char* name;
        DependencyStatus status;
        std::function<void(ServiceStartTest&)> start;
        Subscribed subscribed;
        bool chain;
        bool defaultsOnMain;  // the own check hands the defaults over on its worker
        bool remoteWaits;
    } cases[] = {
        {"managers before analytics", DependencyStatus::Available,
         [](ServiceStartTest& t) {
             CreatePush();
             StartRemote();
             // Both managers finish their own check here, so the analytics start that follows must
             // not lead to a second subscription or fetch.
             t.Settle();
             StartAnalytics();
         },
         Subscribed::OnWorker, true, false, false},
        {"managers while analytics checks", DependencyStatus::Available,
         [](ServiceStartTest&) {
             StartAnalytics();
             // Proves the row's premise, that the check is still running when the managers arrive.
             // A failed ASSERT leaves only this lambda, so the checks after it still run.
             ASSERT_TRUE(AnalyticsChecking());
             CreatePush();
             StartRemote();
         },
         Subscribed::OnMain, true, true, false},
        {"managers after analytics", DependencyStatus::Available,
         [](ServiceStartTest& t) {
             StartAnalytics();
             t.Settle();
             ASSERT_TRUE(Tavoro::FirebaseAnalyticsObj::Instance()->IsInitialized());
             CreatePush();
             StartRemote();
         },
         Subscribed::OnMain, true, true, false},
        {"analytics check fails while managers wait", DependencyStatus::Missing,
         [](ServiceStartTest&) {
             // With no Settle in between, the managers meet a running check that then fails, and
             // remote config is still waiting at the end. In the next row it runs its own check,
             // which fails too but leaves it not waiting.
             StartAnalytics();
             CreatePush();
             StartRemote();
         },
         Subscribed::No, false, false, true},
        {"dependencies missing, managers first", DependencyStatus::Missing,
         [](ServiceStartTest& t) {
             CreatePush();
             StartRemote();
             t.Settle();
             StartAnalytics();
         },
         Subscribed::No, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(c.status);
        Engine::LogCapture log;
        c.start(*this);
        Settle();
        // A manager that waited may go on only as game time passes, so time is advanced and a
        // second Settle finishes what that sets off.
        Seconds(0.1f);
        Settle();

        auto& messaging = Sdk::Registry::LocalMessaging();
        int expected = c.subscribed == Subscribed::No ? 0 : 1;
        EXPECT_EQ(messaging.TokenSubscribers(), expected);
        EXPECT_EQ(messaging.MessageSubscribers(), expected);
        // A row without a subscription has no journal entry to dereference.
        if (c.subscribed != Subscribed::No) {
            EXPECT_EQ(messaging.journal().Last("SubscribeTokenReceived")->mainThread,
                      c.subscribed == Subscribed::OnMain);
        }
        EXPECT_EQ(log.Count("Received Registration Token: "), expected);
        EXPECT_EQ(log.Count("local-device-token"), 0) << "the token stays out of the log";

        auto& remote = Sdk::Registry::LocalRemoteConfig().journal();
        RemoteConfigMgr* mgr = RemoteConfigMgr::Instance();
        EXPECT_EQ(remote.Count("SetDefaultsAsync"), c.chain ? 1 : 0);
        EXPECT_EQ(remote.Count("FetchAsync"), c.chain ? 1 : 0);
        EXPECT_EQ(remote.Count("ActivateAsync"), c.chain ? 1 : 0);
        EXPECT_EQ(mgr->IsInitialized(), c.chain);
        EXPECT_EQ(mgr->IsWaitingForCheckDependency(), c.remoteWaits);
        EXPECT_EQ(mgr->Data.openAdOnOff, c.chain) << "the server's value reached the record";
        if (c.chain) {
            EXPECT_EQ(remote.Last("SetDefaultsAsync")->mainThread, c.defaultsOnMain);
            // Whichever thread set the defaults, their continuation moves the chain to the main
            // thread, and the fetch, the activation and their continuations must all stay there.
            for (const char* step : {"FetchAsync", "SetDefaultsAsync.ContinueWithOnMainThread",
                                     "FetchAsync.ContinueWithOnMainThread", "ActivateAsync",
                                     "ActivateAsync.ContinueWithOnMainThread"}) {
                ASSERT_TRUE(remote.Last(step)) << step;
                EXPECT_TRUE(remote.Last(step)->mainThread) << step;
            }
        }
        if (c.status != DependencyStatus::Available) {
            EXPECT_EQ(log.Count("Could not resolve all Firebase dependencies: Missing"), 1);
            EXPECT_FALSE(Tavoro::FirebaseAnalyticsObj::Instance()->IsInitialized());
        }
    }
}

TEST_F(ServiceStartTest, MissingDependencies_OneErrorLinePerManagerAndTheGameRunsOn) {
    Fresh(DependencyStatus::Missing);
    Engine::LogCapture log;
    CrashlyticsManager::Instance()->AsyncInit();
    CreatePush();
    StartRemote();
    // The three managers finish their own checks before analytics starts; had its check been
    // running already, they would have relied on it instead of logging their own lines.
    Settle();
    StartAnalytics();
    Settle();
    // Extra time in which a repeated attempt would show up as a second copy of a line.
    Seconds(0.5f);
    for (const char* line : {"CrashlyticsManager: dependencies not available: Missing",
                             "FirebaseMessageObject: dependencies not available: Missing",
                             "RemoteConfigMgr: dependencies not available: Missing",
                             "Could not resolve all Firebase dependencies: Missing"})
        EXPECT_EQ(log.Count(line), 1) << line;
    EXPECT_FALSE(Sdk::Registry::CrashReporting().ReportUncaughtExceptionsAsFatal());
    EXPECT_FALSE(FirebaseMessageObject::Instance()->isInitialized());
}

TEST_F(ServiceStartTest, AnalyticsStart_RegistersAtOnceAndPassesEarlyEventsOn) {
    Fresh(DependencyStatus::Available);
    auto* analytics = Tavoro::FirebaseAnalyticsObj::Instance();
    analytics->AsyncInit();
    // The slot is filled inside the AsyncInit call itself. Everything up to Settle runs while the
    // check is still pending, so the event count of 1 proves that the event was passed on and not
    // queued.
    EXPECT_EQ(Tavoro::TrackingManager::firebaseObject(), analytics);
    EXPECT_TRUE(analytics->IsCheckingDependency());
    analytics->AnalyticsEventWithParameter("play_level", {{"level", 1}});
    EXPECT_EQ(Sdk::Registry::LocalAnalyticsClient().Events().size(), 1u) << "no waiting for the check";
    Settle();
    EXPECT_FALSE(analytics->IsCheckingDependency());
    EXPECT_TRUE(analytics->IsInitialized());
    auto& client = Sdk::Registry::LocalAnalyticsClient();
    EXPECT_TRUE(client.CollectionEnabled());
    EXPECT_EQ(client.UserProperties().at("sign_up_method"), "Google");
    EXPECT_EQ(client.journal().Last("SetSessionTimeoutDuration")->args[0], "1800000");
}

}  // namespace
