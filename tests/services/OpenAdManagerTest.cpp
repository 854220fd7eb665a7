/*
 * Sends the app-open ad manager through a trip to the background and back, and checks when an ad
 * appears. A single table-driven test rebuilds the world for each row, sets the switch, load
 * result, interstitial flag and pause flag, then compares journal counts from before and after the
 * return. IsShowingAOA on the facade has to follow the ad until the overlay closes.
 */
#include <optional>

#include "engine/base/Log.h"
#include "services/ads/OpenAdManager.h"
#include "services/remoteconfig/RemoteConfigMgr.h"
#include "tests/services/AdsFixture.h"

namespace {

using Sdk::AdKit::AppState;

class OpenAdManagerTest : public Testing::AdsFixture {};

TEST_F(OpenAdManagerTest, Foreground_ShowsOnlyWhenSwitchedOnPastCappingAndNothingElseIsOnScreen) {
    struct Case {
        const char* name;
        bool switchOn;
        bool loaded;
        bool interstitialOnScreen;
        bool pauseInGame;
        // An app-open ad shown this long before the return; none: the run's first return.
        std::optional<float> secondsSinceLastShow;
        bool shown;
        bool notReady;
    };
    const Case cases[] = {
        {"switched off", false, true, false, false, std::nullopt, false, false},
        {"first return of the run", true, true, false, false, std::nullopt, true, false},
        {"before the capping", true, true, false, false, 20.0f, false, false},
        {"past the capping", true, true, false, false, 36.0f, true, false},
        {"interstitial on screen", true, true, true, false, std::nullopt, false, false},
        {"paused in game", true, true, false, true, std::nullopt, false, false},
        {"nothing loaded", true, false, false, false, std::nullopt, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest builds the fixture once for the whole table, so each row rebuilds it; a loaded ad
        // or last show time could otherwise reach the next row.
        TearDown();
        SetUp();
        AnswerInline();
        if (!c.loaded) Kit().Scripts().ScriptLoads("test-kit-app-open", {Sdk::LoadScript::Failed(0)});
        RemoteConfigMgr::Instance()->Data.openAdOnOff = c.switchOn;
        Tavoro::OpenAdManager& m = *Tavoro::OpenAdManager::Instance();
        m.LoadAd();
        // One ad is shown and closed first, and HasAd proves a fresh one is loaded. The waits of
        // 20 and 36 seconds then fall either side of 35, the capping time the record holds when no
        // fetch changes it.
        if (c.secondsSinceLastShow) {
            Kit().NotifyAppState(AppState::Foreground);
            Sdk::AdOverlay::Close();
            ASSERT_TRUE(m.HasAd());
            Seconds(*c.secondsSinceLastShow);
        }
        Facade().IsShowingInterstitial = c.interstitialOnScreen;
        Tavoro::AdManager::pauseInGame() = c.pauseInGame;
        // Counted after the ad above, so the differences cover only the return under test.
        int shows = Kit().journal().Count("AppOpen.Show");
        int loads = Kit().journal().Count("LoadAppOpen");

        Engine::LogCapture log;
        Kit().NotifyAppState(AppState::Background);
        Kit().NotifyAppState(AppState::Foreground);
        EXPECT_EQ(Kit().journal().Count("AppOpen.Show") - shows, c.shown ? 1 : 0);
        EXPECT_EQ(Facade().IsShowingAOA, c.shown);
        EXPECT_EQ(log.Count("App open ad is not ready yet."), c.notReady ? 1 : 0);
        EXPECT_EQ(Kit().journal().Count("LoadAppOpen") - loads, c.notReady ? 1 : 0);
        if (!c.switchOn) {
            EXPECT_EQ(log.Lines().size(), 0u);
        }

        Sdk::AdOverlay::Close();
        EXPECT_FALSE(Facade().IsShowingAOA);
    }
}

}  // namespace
