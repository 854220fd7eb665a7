/*
 * Calls the Firebase, AppsFlyer and engine analytics objects and compares what reaches the local
 * analytics client and the local attribution service with the expected names and values. Most
 * tests send one call with the same arguments to both back ends and then read the newest entry of
 * each service, so the reading has to follow its call directly. The client receives an ordered
 * list of typed parameters, while attribution receives a map of strings. The last tests look at
 * how a back end joins and leaves TrackingManager, and at how that facade handles an operation
 * that its back end refuses by throwing.
 */
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Log.h"
#include "sdk/analytics/LocalAnalyticsClient.h"
#include "sdk/attribution/LocalAttribution.h"
#include "services/analytics/AppsFlyerAnalyticsObj.h"
#include "services/analytics/EngineAnalyticsObj.h"
#include "services/analytics/FirebaseAnalyticsObj.h"
#include "services/analytics/TrackingManager.h"
#include "tests/sdk/SdkFixture.h"

namespace {

using Sdk::Analytics::Parameter;
using Tavoro::AdEventType;
using Tavoro::AdUnitType;
using Tavoro::EMediationType;

// Reading helpers for the two services. They turn typed parameters into plain strings, so a
// mismatch prints readably and one vector comparison covers names, values, types and order.
class AnalyticsBackEndsTest : public Testing::SdkFixture {
protected:
    // A failed EXPECT does not leave the function, and ASSERT cannot be used where a value is
    // returned. The empty event therefore keeps back() from running on an empty list, which would
    // be undefined, and the caller's own comparisons then fail in the normal way.
    Sdk::Analytics::LocalAnalyticsClient::LoggedEvent LastEvent() {
        auto events = Sdk::Registry::LocalAnalyticsClient().Events();
        EXPECT_FALSE(events.empty());
        return events.empty() ? Sdk::Analytics::LocalAnalyticsClient::LoggedEvent{} : events.back();
    }
    // Guarded like LastEvent: with nothing sent, the test fails here and goes on with an empty
    // record.
    Sdk::Attribution::LocalAttribution::SentEvent LastAttribution() {
        auto events = Sdk::Registry::LocalAttribution().Events();
        EXPECT_FALSE(events.empty());
        return events.empty() ? Sdk::Attribution::LocalAttribution::SentEvent{} : events.back();
    }
    // Numbers carry their type as a prefix, so the integer 12 becomes "int 12" and cannot be
    // mistaken for the text "12". Doubles go through std::to_string, which prints six decimals:
    // 0.0125 becomes "double 0.012500".
    static std::string Text(const Parameter& p) {
        if (auto s = std::get_if<std::string>(&p.value)) return *s;
        if (auto i = std::get_if<int64_t>(&p.value)) return "int " + std::to_string(*i);
        return "double " + std::to_string(std::get<double>(p.value));
    }
    // Keeps the order in which the parameters were sent, so a back end that merely swaps two of
    // them fails the comparison. A parameter level holding the integer 12 gives "level=int 12".
    static std::vector<std::string> Texts(const std::vector<Parameter>& ps) {
        std::vector<std::string> out;
        for (const auto& p : ps) out.push_back(p.name + "=" + Text(p));
        return out;
    }
};

TEST_F(AnalyticsBackEndsTest, AdRevenue_ReportsTheImpressionToBothServices) {
    // The text that Firebase must report for each mediation value. It is expected literally, so
    // renaming an enumerator must not change what is sent.
    struct Case {
        EMediationType mediation;
        const char* platform;
    } cases[] = {
        {EMediationType::ApplovinMax, "AppLovin"},
        {EMediationType::IronSource, "IronSource"},
        {EMediationType::GoogleAdMob, "GoogleAdmob"},
    };
    // Both objects serve the whole loop and their services keep collecting, which is why each
    // round looks at the last entry instead of the first.
    auto* firebase = Tavoro::FirebaseAnalyticsObj::Instance();
    auto* attribution = Tavoro::AppsFlyerAnalyticsObj::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        firebase->AnalyticsAdRevenue(c.mediation, "unity", "unit-7", "REWARDED", "chest", 0.0125, "USD");
        auto event = LastEvent();
        EXPECT_EQ(event.name, "ad_impression");
        // The revenue has to arrive as a double and not as text; the "double" prefix in the
        // expected list checks that.
        EXPECT_EQ(Texts(event.parameters),
                  (std::vector<std::string>{"ad_platform=" + std::string(c.platform), "ad_source=unity",
                                            "ad_unit_name=unit-7", "ad_format=REWARDED", "placement=chest",
                                            "value=double 0.012500", "currency=USD"}));

        attribution->AnalyticsAdRevenue(c.mediation, "unity", "unit-7", "REWARDED", "chest", 0.0125, "USD");
        // The binding copies the last pair, so data and extra stay valid independently of the list
        // they came from.
        auto [data, extra] = Sdk::Registry::LocalAttribution().Revenues().back();
        EXPECT_EQ(data.monetizationNetwork, "monetizationNetworkEx");
        // Attribution gets the mediation as the enumerator's number, where Firebase gets a name.
        // Renumbering the enum would therefore change the reported data.
        EXPECT_EQ(data.mediationNetwork, static_cast<int>(c.mediation));
        EXPECT_EQ(data.currencyIso4217Code, "USD");
        EXPECT_DOUBLE_EQ(data.eventRevenue, 0.0125);
        EXPECT_EQ(
            extra,
            (std::map<std::string, std::string>{
                {"country", ""}, {"ad_unit", "unit-7"}, {"ad_type", "REWARDED"}, {"placement", "chest"}}));
    }
}

TEST_F(AnalyticsBackEndsTest, Ads_ProductAnalyticsGetsNinetyCharactersOfTheInfoAndAttributionAll) {
    auto* firebase = Tavoro::FirebaseAnalyticsObj::Instance();
    auto* attribution = Tavoro::AppsFlyerAnalyticsObj::Instance();
    // Here info is what both back ends are given and what attribution must pass on whole; cut is
    // what Firebase must send of it.
    struct Case {
        const char* name;
        std::string info;
        std::string cut;
    } cases[] = {
        {"100 characters", std::string(100, 'a'), std::string(90, 'a')},
        {"exactly 90", std::string(90, 'b'), std::string(90, 'b')},
        {"short", "net", "net"},
        // Two-byte characters count once, and the cut never splits one.
        {"accented",
         std::string(45, 'x') +
             [] {
                 // Makes 45 + 50 = 95 characters in 45 + 100 = 145 bytes. A cut at 90 bytes would
                 // keep 22 accented characters and half of the next one, since 45 bytes remain
                 // after the plain ones.
                 std::string s;
                 for (int i = 0; i < 50; ++i) s += "\xC3\xA9";
                 return s;
             }(),
         std::string(45, 'x') +
             [] {
                 // What is left after 90 characters: 45 plain and 45 accented ones, 135 bytes in
                 // total.
                 std::string s;
                 for (int i = 0; i < 45; ++i) s += "\xC3\xA9";
                 return s;
             }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case lets the count below be exactly 1. A single capture around
        // the loop would have counted 4 by the last case.
        Engine::LogCapture log;
        firebase->AnalyticsAds(AdUnitType::Interstitial, AdEventType::Show, "home", "none", c.info);
        attribution->AnalyticsAds(AdUnitType::Interstitial, AdEventType::Show, "home", "none", c.info);
        auto event = LastEvent();
        EXPECT_EQ(event.name, "Ads_Interstitial_Show");
        EXPECT_EQ(Texts(event.parameters),
                  (std::vector<std::string>{"placement=home", "ad_info=" + c.cut, "error_message=none"}));
        auto sent = LastAttribution();
        EXPECT_EQ(sent.name, "af_ad_Interstitial_Show");
        EXPECT_EQ(sent.values,
                  (std::map<std::string, std::string>{
                      {"af_placement", "home"}, {"af_adInfo", c.info}, {"af_errormsg", "none"}}));
        EXPECT_EQ(log.Count("af_checking:[AnalyticsAds]::->af_ad_Interstitial_Show"), 1);
    }
}

TEST_F(AnalyticsBackEndsTest, Operations_NameTheirEventsAndParametersForEachService) {
    auto* fb = Tavoro::FirebaseAnalyticsObj::Instance();
    auto* af = Tavoro::AppsFlyerAnalyticsObj::Instance();
    // One row describes an operation and its result on either side. The Firebase names, parameter
    // names and number types differ from the attribution ones, so neither side can be derived from
    // the other.
    struct Case {
        const char* name;
        // Lambdas without captures convert to this plain function pointer. Because it takes the
        // interface, the same call runs on both back ends.
        void (*call)(Tavoro::ITrackingObject&);
        std::string fbEvent;
        std::vector<std::string> fbParams;
        std::string afEvent;
        std::map<std::string, std::string> afValues;
    } cases[] = {
        {"level up",
         [](Tavoro::ITrackingObject& o) { o.AnalyticsLevelUp(12); },
         "level_up",
         {"level=int 12"},
         "af_level_achieved",
         {{"af_level", "12"}}},
        {"free gift",
         [](Tavoro::ITrackingObject& o) { o.AnalyticsReceiveFreeGift(true); },
         "receive_free_gift",
         {"useX2=True"},
         "af_receive_freegift",
         {{"x2", "True"}}},
        {"earn by number",
         [](Tavoro::ITrackingObject& o) { o.AnalyticsEarnVirtual(3, 50); },
         "earn_virtual_currency",
         {"item_id=int 3", "number=int 50"},
         "af_earn_virtual",
         {{"item_id", "3"}, {"number", "50"}}},
        {"spend by name",
         [](Tavoro::ITrackingObject& o) { o.AnalyticsSpendVirtual("coin", 20); },
         "spend_virtual_currency",
         {"item_id=coin", "number=int 20"},
         "af_spend_virtual",
         {{"item_id", "coin"}, {"number", "20"}}},
        {"event",
         [](Tavoro::ITrackingObject& o) { o.AnalyticsEvent("open_shop", "pens"); },
         "open_shop",
         {"data=pens"},
         "open_shop",
         {{"af_data", "pens"}}},
        {"ad SDK start",
         [](Tavoro::ITrackingObject& o) { o.AnalyticsInitIronSourceSDK("key-1"); },
         "InitIronSourceSDK",
         {"id=key-1"},
         "InitIronSourceSDK",
         {{"data", "key-1"}}},
        {"event with parameters",
         [](Tavoro::ITrackingObject& o) {
             // Unlike the fixed operations, this one sends numbers to Firebase as text: level
             // arrives as "3" without the "int" prefix, and 12.5 as "12.5".
             o.AnalyticsEventWithParameter("win_level", {{"level", 3}, {"time_play", 12.5}});
         },
         "win_level",
         {"level=3", "time_play=12.5"},
         "win_level",
         {{"level", "3"}, {"time_play", "12.5"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.call(*fb);
        auto event = LastEvent();
        EXPECT_EQ(event.name, c.fbEvent);
        EXPECT_EQ(Texts(event.parameters), c.fbParams);
        c.call(*af);
        auto sent = LastAttribution();
        EXPECT_EQ(sent.name, c.afEvent);
        EXPECT_EQ(sent.values, c.afValues);
    }
    // The user id is no event, so it stays outside the table and is read from each service
    // directly.
    fb->SetUserID("player-3");
    af->SetUserID("player-3");
    EXPECT_EQ(Sdk::Registry::LocalAnalyticsClient().UserId(), "player-3");
    EXPECT_EQ(Sdk::Registry::LocalAttribution().CustomerUserId(), "player-3");
}

TEST_F(AnalyticsBackEndsTest, EventWithParameters_WritesTheProductAnalyticsLogLine) {
    auto* fb = Tavoro::FirebaseAnalyticsObj::Instance();
    // The capture begins after the object exists, which keeps anything logged during its creation
    // out of the exact comparison below.
    Engine::LogCapture log;
    fb->AnalyticsEventWithParameter("select_skin", {});
    fb->AnalyticsEventWithParameter("win_level", {{"level", 3}, {"mode", "classic"}});
    // Comparing the complete list also rejects extra lines. Parameters are joined by a comma, and
    // with none the line ends after the arrow and its space.
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"FIREBASE_LOG: select_skin-> ",
                                        "FIREBASE_LOG: win_level-> { level : 3 }, { mode : classic }"}));
}

TEST_F(AnalyticsBackEndsTest, Attribution_RegistersOnCreationAndLeavesWhenDestroyed) {
    EXPECT_EQ(Tavoro::TrackingManager::appsflyerObject(), nullptr);
    // Creating the object is enough to register it: the test makes no call to the facade for that.
    auto* af = Tavoro::AppsFlyerAnalyticsObj::Instance();
    EXPECT_EQ(Tavoro::TrackingManager::appsflyerObject(), af);
    // No frame runs before the next check, so the pointer has to be cleared during the destruction
    // itself. If it stayed, later facade calls would go to a destroyed object.
    Engine::Object::DestroyImmediate(af->gameObject());
    EXPECT_EQ(Tavoro::TrackingManager::appsflyerObject(), nullptr) << "no stray pointer in the facade";
}

TEST_F(AnalyticsBackEndsTest, EngineBackEnd_UnsupportedOperationsAreContainedByTheFacade) {
    auto* engine = Tavoro::EngineAnalyticsObj::Instance();
    // Called directly, the back end throws. The facade calls below must turn the same kind of
    // refusal into a log line, so that game code does not have to catch anything.
    EXPECT_THROW(engine->SetUserID("p"), std::logic_error);
    Tavoro::TrackingManager::Init(false, true, false);
    // This back end is handed to the facade explicitly, whereas the attribution object registers
    // itself.
    Tavoro::TrackingManager::SetEngineAnalyticsObject(engine);
    Engine::LogCapture log;
    EXPECT_NO_THROW(Tavoro::TrackingManager::AnalyticsEarnVirtual(1, 2));
    EXPECT_EQ(log.Count("EngineAnalyticsObj AnalyticsEarnVirtual is not supported"), 1);
    // A supported operation still gets through after a refused one. OnLevelUp ends up in the back
    // end's AnalyticsLevelUp, whose log line is its visible result.
    EXPECT_NO_THROW(Tavoro::TrackingManager::OnLevelUp(5));
    EXPECT_EQ(log.Count("AnalyticsLevelUp 5"), 1);
    EXPECT_TRUE(Sdk::Registry::LocalAnalyticsClient().Events().empty()) << "it sends nothing";
}

}  // namespace
