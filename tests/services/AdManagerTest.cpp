/*
 * Tests how the ad facade decides when to show interstitials, banners and rewarded ads, and when
 * it runs the caller's callbacks. A test sets switches, settings and scripts first, then starts
 * mediation, makes requests through the facade and steps game time. Results are read from the
 * callbacks, the SDK journals, the attribution events, the overlay and the log. Counts are often
 * compared with a baseline taken just before the step under test.
 */
#include <optional>

#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/time/FrameLoop.h"
#include "services/ads/GoogleAdsMgr.h"
#include "tests/services/AdsFixture.h"
#include "tests/support/TempDir.h"

namespace {

using Tavoro::AdManager;

struct InterstitialCase {
    const char* name;
    bool switchOn;
    bool ready;
    // An interstitial shown earlier this run, closed (or failed to display) this long before the
    // request; none: the request is the run's first.
    std::optional<float> secondsAfterEarlierAd;
    bool earlierAdFailsToDisplay;
    // Both counts are running totals for one callback: 1 and 1 means it ran during the request and
    // not again at the close, while 0 and 1 means it waited for the close.
    int callbacksAtOnce;
    int callbacksAfterClose;
    bool shown;
    bool cappingWarning;
};

// Lets GoogleTest print a failing case by its name instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& os, const InterstitialCase& c) {
    return os << c.name;
}

class InterstitialPacingTest : public Testing::AdsFixture,
                               public ::testing::WithParamInterface<InterstitialCase> {};

// Runs an optional warm-up ad to start the capping clock, lets the case's time pass, then makes
// the measured request and closes its ad.
TEST_P(InterstitialPacingTest, CallbackAndShowFollowSwitchCappingAndReadiness) {
    const InterstitialCase& c = GetParam();
    AnswerInline();
    // NoFill has to be set before mediation starts, or an ad could already be loaded by the time
    // of the request.
    if (!c.ready) Med().Scripts().SetMode(Sdk::AdsMode::NoFill);
    AdManager::AdConfig().interstitialAdOnOff = c.switchOn;
    StartMediation();

    if (c.secondsAfterEarlierAd) {
        if (c.earlierAdFailsToDisplay) Med().Scripts().ScriptShow(kInterstitial, Sdk::ShowScript::Failing());
        Facade().ShowInterstitialAd("Warmup");
        Sdk::AdOverlay::Close();
        // The measured request gets an ordinary show, whatever was scripted for the warm-up.
        Med().Scripts().ScriptShow(kInterstitial, Sdk::ShowScript{});
        Seconds(*c.secondsAfterEarlierAd);
    }
    // The warm-up also leaves entries in the journal and the events, so only the increase from
    // here on counts.
    int showsBefore = Med().journal().Count("ShowInterstitial");
    int callShowBefore = Count(AttributionEvents(), "af_inters_call_show");

    Engine::LogCapture log;
    int callbacks = 0;
    Facade().ShowInterstitialAd("NextLevel", [&] { ++callbacks; });
    EXPECT_EQ(callbacks, c.callbacksAtOnce);
    Sdk::AdOverlay::Close();
    Seconds(0.2f);
    EXPECT_EQ(callbacks, c.callbacksAfterClose);

    EXPECT_EQ(Med().journal().Count("ShowInterstitial") - showsBefore, c.shown ? 1 : 0);
    EXPECT_EQ(log.Count("AdManager - Do not show Ads in 30s"), c.cappingWarning ? 1 : 0);
    // The call event follows the switch alone: it is sent even when capping or a missing ad then
    // prevents the show.
    EXPECT_EQ(Count(AttributionEvents(), "af_inters_call_show") - callShowBefore, c.switchOn ? 1 : 0);
    EXPECT_FALSE(Facade().IsShowingInterstitial);
}

// The rows place the cap between 5 and 12.05 seconds after a close, and a display that failed does
// not start it, since one second later an ad may show. A capped or switched-off request runs its
// callback at once so the game can go on; with nothing ready it never runs.
INSTANTIATE_TEST_SUITE_P(
    Table, InterstitialPacingTest,
    ::testing::Values(
        InterstitialCase{"FirstOfRunPassesCapping", true, true, std::nullopt, false, 0, 1, true, false},
        InterstitialCase{"FiveSecondsAfterCloseIsCapped", true, true, 5.0f, false, 1, 1, false, true},
        InterstitialCase{"JustPastTwelveSecondsPasses", true, true, 12.05f, false, 0, 1, true, false},
        InterstitialCase{"FailedDisplayLeavesTheClock", true, true, 1.0f, true, 0, 1, true, false},
        InterstitialCase{"SwitchOffRunsCallbackAtOnce", false, true, std::nullopt, false, 1, 1, false, false},
        InterstitialCase{"NothingReadyNeverCallsBack", true, false, std::nullopt, false, 0, 0, false, false}),
    [](const ::testing::TestParamInfo<InterstitialCase>& info) { return std::string(info.param.name); });

class AdManagerTest : public Testing::AdsFixture {
protected:
    std::optional<Sdk::Mediation::LocalMediationSdk::ViewState> Banner() { return Med().Banner(kBanner); }
    // A banner that was never created counts as not visible.
    bool MediationBannerVisible() {
        auto b = Banner();
        return b && b->visible;
    }
    bool CollapsibleVisible() {
        for (const auto& s : Sdk::AdOverlay::Strips())
            if (s.sdk == "adkit" && s.collapsible) return true;
        return false;
    }
};

TEST_F(AdManagerTest, PortraitBannerCycle_HiddenAfterThirtySecondsThenCollapsibleThenMediation) {
    AnswerInline();
    StartMediation();
    Frames(1);
    GoogleAdsMgr::Instance()->HideBanner();
    Facade().ShowBanner();
    EXPECT_TRUE(MediationBannerVisible());

    // The game's single request: the refresh 30 s later hides it, and it stays hidden.
    Seconds(29.5f);
    EXPECT_TRUE(MediationBannerVisible());
    // The checks at 29.5 and 30.5 seconds bracket the 30-second refresh.
    Seconds(1.0f);
    EXPECT_FALSE(MediationBannerVisible());
    EXPECT_TRUE(AdManager::IsHideBanner());
    // Another 60 seconds would expose a refresh that repeats every 30 seconds and brings the
    // banner back.
    Seconds(60.0f);
    EXPECT_FALSE(MediationBannerVisible());

    // A later request shows the collapsible banner for 10 s, then the mediation banner again.
    Facade().ShowBanner();
    EXPECT_TRUE(CollapsibleVisible());
    EXPECT_FALSE(MediationBannerVisible());
    EXPECT_EQ(Kit().journal().Last("BannerView.LoadAd")->args.back(), "collapsible=bottom");
    Seconds(10.2f);
    EXPECT_FALSE(CollapsibleVisible());
    EXPECT_TRUE(MediationBannerVisible());
}

// Requests at 0 and 10 seconds refresh at 30 and 40, so the looks at 31 and 41 seconds each find
// one more show. In landscape the refresh shows the banner again and never hides it, unlike in
// portrait.
TEST_F(AdManagerTest, BannerRefresh_LandscapeShowsAgainAndEachRequestSchedulesItsOwn) {
    Engine::Application::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
    AnswerInline();
    StartMediation();
    Facade().ShowBanner();
    Seconds(10.0f);
    Facade().ShowBanner();
    // Taken after both requests, so that only the refreshes add to it.
    int shows = Med().journal().Count("ShowBanner");
    Seconds(21.0f);  // the first request's refresh
    EXPECT_EQ(Med().journal().Count("ShowBanner"), shows + 1);
    Seconds(10.0f);  // the second's
    EXPECT_EQ(Med().journal().Count("ShowBanner"), shows + 2);
    EXPECT_TRUE(MediationBannerVisible());
    EXPECT_EQ(Med().journal().Count("HideBanner"), 0);
}

// Switching banners off blocks new requests only: ShowBanner then makes no mediation call and the
// banner already up stays.
TEST_F(AdManagerTest, BannerSwitchOff_LeavesAVisibleBannerOnScreen) {
    AnswerInline();
    StartMediation();
    Facade().ShowBanner();
    ASSERT_TRUE(MediationBannerVisible());
    AdManager::AdConfig().bannerAdOnOff = false;
    int calls = Med().journal().Count("ShowBanner");
    Facade().ShowBanner();
    EXPECT_EQ(Med().journal().Count("ShowBanner"), calls);
    EXPECT_TRUE(MediationBannerVisible());
}

TEST_F(AdManagerTest, Rewarded_WithAndWithoutAReadyAd) {
    struct Case {
        const char* name;
        bool usingMax;
        bool ready;
        // Readiness does not promise a show: with mediation off it is still true, yet neither
        // callback runs.
        bool isReady;
        int completes;
        int callbacks;
    };
    const Case cases[] = {
        {"ready", true, true, true, 1, 1},
        {"none ready", true, false, false, 0, 0},
        {"mediation off", false, true, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The runner has already called SetUp once and will call TearDown at the end, so tearing
        // down first keeps the calls paired and gives each row a fresh world.
        TearDown();
        SetUp();
        Tavoro::AdSettings s = Settings();
        s.UsingMax = c.usingMax;
        UseSettings(s);
        AnswerInline();
        if (!c.ready) Med().Scripts().SetMode(Sdk::AdsMode::NoFill);
        StartMediation();

        EXPECT_EQ(Facade().IsRewardedReady(), c.isReady);
        int completes = 0, callbacks = 0;
        // A completion with false adds 100, so it can never pass for the single success that is
        // expected.
        Facade().ShowRewardedVideoAd(
            "HintButton", [&](bool ok) { completes += ok ? 1 : 100; }, [&] { ++callbacks; });
        Seconds(6.0f);  // past the reward countdown
        Sdk::AdOverlay::Close();
        Frames(2);
        EXPECT_EQ(completes, c.completes);
        EXPECT_EQ(callbacks, c.callbacks);
        // The call event is sent once in every row, even when no ad can be shown.
        EXPECT_EQ(Count(AttributionEvents(), "af_rewarded_call_show"), 1);
    }
}

TEST_F(AdManagerTest, Settings_MissingAssetTurnsAdsOffWithOneLine) {
    Testing::TempDir emptyAssets;
    std::filesystem::path root = Engine::Resources::AssetsRoot();
    Engine::Resources::SetAssetsRoot(emptyAssets.Path());
    // Without clearing the cache, settings loaded earlier could still be found and the empty
    // folder would go unnoticed.
    Engine::Resources::ClearAssetCache();
    {
        Engine::LogCapture log;
        Facade().ShowBanner();
        Max().AsyncInit();
        Frames(3);
        Settle();
        // Both ShowBanner and AsyncInit run without settings, but the message may appear only once
        // between them.
        EXPECT_EQ(log.Count("ads are off"), 1);
        EXPECT_EQ(Med().journal().Count("InitializeSdk"), 0);
        EXPECT_EQ(Kit().journal().Count("BannerView.LoadAd"), 0);
    }
    // The assets root is static state, so it is restored for later tests, and the cache is cleared
    // again so that the load below reads the real folder.
    Engine::Resources::SetAssetsRoot(root);
    Engine::Resources::ClearAssetCache();

    // The shipped asset turns mediation on with our own placeholder ids.
    auto shipped = Engine::Resources::LoadAsset<Tavoro::AdSettings>(Tavoro::AdSettings::ResourcePath);
    ASSERT_TRUE(shipped);
    EXPECT_TRUE(shipped->UsingMax);
    EXPECT_EQ(shipped->MaxAndroidRewardedID, "ostrel-med-rewarded");
    EXPECT_EQ(shipped->ShowBannerMode, Tavoro::ShowBannerMode::MediationNCollapse);
}

}  // namespace
