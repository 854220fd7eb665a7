/*
 * Checks how RemoteConfigMgr turns fetched values into its Data record and how it evaluates the
 * force-update rule. Run scripts the server's values and the fetch result, starts AsyncInit and
 * pumps until the fetch is marked complete, after which the tests read the record and the captured
 * log. The rule test needs no fetch and calls SolveForceUpdateData directly, while the last test
 * covers the event source on the manager's game object.
 */
#include <fstream>
#include <string>

#include "engine/base/Log.h"
#include "framework/messages/EventManager.h"
#include "framework/messages/NormalEventInvoker.h"
#include "sdk/analytics/LocalRemoteConfig.h"
#include "services/remoteconfig/RemoteConfigMgr.h"
#include "tests/sdk/SdkFixture.h"

namespace {

class RemoteConfigMgrTest : public Testing::SdkFixture {
protected:
    // The manager's own check and its whole chain, with the server's values given.
    RemoteConfigMgr* Run(std::map<std::string, std::string> server, bool fetchSucceeds = true) {
        // Values and fetch outcome are scripted before AsyncInit, so the chain it starts already
        // finds them.
        auto& rc = Sdk::Registry::LocalRemoteConfig();
        rc.SetServerValues(std::move(server));
        rc.ScriptFetch(fetchSucceeds, 100);
        RemoteConfigMgr* mgr = RemoteConfigMgr::Instance();
        mgr->AsyncInit();
        EXPECT_TRUE(PumpUntil([&] { return mgr->IsFetchDataComplete(); }));
        Settle();
        return mgr;
    }
};

TEST_F(RemoteConfigMgrTest, ForceUpdate_EvaluatesTheRulesAgainstTheAppVersion) {
    // In "<=1.5,<1.0" at 1.2 the first bound holds but the second fails, which gives false. In
    // "1.2,<1.0" the exact match wins over the failed bound. An exact version that differs, like
    // 1.1 in " <= 1.5 , 1.1 ", leaves the true from the bound before it. "<=1.5,<1.x" stops at its
    // second term and keeps the true already reached.
    struct Case {
        const char* rule;
        const char* version;
        bool flag;
        bool resultLine;  // false: the rule stopped at a version it could not compare
    } cases[] = {
        {"", "1.2", false, false},           {"<=1.2", "1.2", true, true},
        {"<=1.2", "1.2.1", false, true},     {"<1.2", "1.2", false, true},
        {"<1.2", "1.1.9", true, true},       {"<=1.5,<1.0", "1.2", false, true},
        {"1.2,<1.0", "1.2", true, true},     {"=1.3", "1.2", false, true},
        {"=1.2", "1.2", true, true},         {" <= 1.5 , 1.1 ", "1.2", true, true},
        {"<=1.x", "1.2", false, false},      {"<=1.5,<1.x", "1.2", true, false},
        {"<=1.5", "1.2-beta", false, false}, {"<=1.5,1.2-beta", "1.2-beta", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.rule + "' with " + c.version);
        // Each row starts from a reset world, since a flag left true by one row would hide a rule
        // that never set it.
        Engine::World::Reset();
        RemoteConfigMgr* mgr = RemoteConfigMgr::Instance();
        mgr->Data.forceUpdate = c.rule;
        Engine::LogCapture log;
        mgr->SolveForceUpdateData(c.version);
        EXPECT_EQ(mgr->IsForceUpdate(), c.flag);
        EXPECT_EQ(log.Count(std::string("SolveForceUpdateData ") + c.version + (c.flag ? "True" : "False")),
                  c.resultLine ? 1 : 0);
        // An empty rule logs neither line; a version that cannot be compared logs this complaint
        // in place of the result.
        EXPECT_EQ(log.Count("cannot be compared"), c.resultLine || !*c.rule ? 0 : 1);
    }
}

TEST_F(RemoteConfigMgrTest, Copy_AValueThatDoesNotParseEndsTheCopyAtItsKey) {
    // Fields that receive no server value end up as 12, 35, true and 0. In the second row " 21 "
    // and "+40" parse to 21 and 40, then "yes" fails as a switch, so the banner flag stays true
    // and the 5 for level_show_rate never arrives. 99999999999 does not fit a 32-bit int and is
    // refused, not clipped.
    struct Case {
        const char* name;
        std::map<std::string, std::string> server;
        int interAd, openAd;
        bool banner;
        int levelShowRate;
    } cases[] = {
        {"integer key",
         {{"inter_ad_capping_time", "20"}, {"open_ad_capping_time", "abc"}, {"level_show_rate", "5"}},
         20,
         35,
         true,
         0},
        {"switch key",
         {{"inter_ad_capping_time", " 21 "},
          {"open_ad_capping_time", "+40"},
          {"banner_ad_on_off", "yes"},
          {"level_show_rate", "5"}},
         21,
         40,
         true,
         0},
        {"out of range", {{"open_ad_capping_time", "99999999999"}}, 12, 35, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Services and manager are both rebuilt, because values left from the previous row could
        // pass for values copied in this one.
        Sdk::Registry::Shutdown();
        Engine::World::Reset();
        Sdk::Timing::SetScale(0.05);
        Engine::LogCapture log;
        RemoteConfigMgr* mgr = Run(c.server);
        EXPECT_EQ(mgr->Data.interAdCappingTime, c.interAd);
        EXPECT_EQ(mgr->Data.openAdCappingTime, c.openAd);
        EXPECT_EQ(mgr->Data.bannerAdOnOff, c.banner);
        EXPECT_EQ(mgr->Data.levelShowRate, c.levelShowRate) << "the keys after it keep their values";
        // A stopped copy also skips the dump and the rule evaluation, yet the fetch still counts
        // as complete, so code waiting for that flag is not held up.
        EXPECT_EQ(log.Count("the copy stops there"), 1);
        EXPECT_EQ(log.Count("inter_ad_capping_time "), 0) << "no dump";
        EXPECT_EQ(log.Count("SolveForceUpdateData"), 0);
        EXPECT_TRUE(mgr->IsFetchDataComplete());
    }
}

TEST_F(RemoteConfigMgrTest, Copy_ServerFileValuesReachTheRecordAndTheDump) {
    Sdk::Settings s;
    s.dataDir = Folder();
    s.remoteConfigFile = Folder() / "server.json";
    s.delayScale = 0.05;
    // The temporary stream closes at the end of this statement, so the file is fully written
    // before Configure. Its JSON mixes a bare boolean and number with strings: " ca-open " arrives
    // trimmed, "3" becomes the integer 3 and "TRUE" counts as true despite its case.
    std::ofstream(s.remoteConfigFile) << R"({"open_ad_on_off": true, "open_ad_capping_time": 50,
        "open_ad_id": " ca-open ", "level_show_rate": "3", "unlock_by_rewarded": "TRUE"})";
    Sdk::Registry::Configure(s);
    Engine::LogCapture log;
    RemoteConfigMgr* mgr = RemoteConfigMgr::Instance();
    mgr->AsyncInit();
    // Waits for a line of the dump and not for the completion flag, because the assertions below
    // count dump lines.
    ASSERT_TRUE(PumpUntil([&] { return log.Count("time_refresh_banner 30") == 1; }));
    EXPECT_TRUE(mgr->Data.openAdOnOff);
    EXPECT_EQ(mgr->Data.openAdCappingTime, 50);
    EXPECT_EQ(mgr->Data.openAdId, "ca-open");
    EXPECT_EQ(mgr->Data.levelShowRate, 3);
    EXPECT_TRUE(mgr->Data.unlockByRewarded);
    EXPECT_EQ(mgr->Data.interAdCappingTime, 12) << "the service's default for a key the server leaves";
    EXPECT_EQ(mgr->Data.forceUpdate, "");
    EXPECT_FALSE(mgr->IsForceUpdate());
    EXPECT_EQ(log.Count("SolveForceUpdateData"), 0) << "no rule, no result line";
    for (const char* line : {"open_ad_on_off True", "open_ad_capping_time 50", "open_ad_id ca-open",
                             "level_show_rate 3", "force_update "})
        EXPECT_EQ(log.Count(line), 1) << line;
    EXPECT_EQ(log.Count("unlock_by_rewarded"), 0) << "not in the dump";
}

TEST_F(RemoteConfigMgrTest, Fetch_AFailedFetchKeepsTheRecordAndMarksTheFetchDone) {
    Engine::LogCapture log;
    RemoteConfigMgr* mgr = Run({{"open_ad_on_off", "true"}}, false);
    EXPECT_TRUE(mgr->IsFetchDataComplete());
    EXPECT_FALSE(mgr->Data.openAdOnOff);
    EXPECT_EQ(mgr->Data.openAdCappingTime, 35);
    EXPECT_EQ(mgr->Data.levelShowRate, 0);
    // A failed fetch ends the chain before activation, which is why the scripted "true" does not
    // reach the record.
    EXPECT_EQ(Sdk::Registry::LocalRemoteConfig().journal().Count("ActivateAsync"), 0);
}

TEST_F(RemoteConfigMgrTest, EventSource_IsRegisteredUnderGetRemoteConfig) {
    RemoteConfigMgr* mgr = RemoteConfigMgr::Instance();
    ASSERT_TRUE(EventManager::IsInitial());
    int heard = 0;
    EventManager::AddListener(NormalEventName::GetRemoteConfig, [&] { ++heard; });
    auto* invoker = mgr->gameObject()->GetComponent<NormalEventInvoker>();
    ASSERT_NE(invoker, nullptr);
    invoker->CallEvent();
    EXPECT_EQ(heard, 1);
    Engine::Object::DestroyImmediate(mgr->gameObject());
    // HasInstance is asked because Instance would create a new manager.
    EXPECT_FALSE(RemoteConfigMgr::HasInstance());
}

}  // namespace
