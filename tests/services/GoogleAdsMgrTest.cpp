/*
 * Runs GoogleAdsMgr on the local ad kit, whose answers are scripted per ad unit, and checks the
 * requests in the kit's journal and the manager's own flags. Scripts have to be set before Start,
 * because the first loads use them up. The later tests open the waiting popup over a rewarded
 * interstitial that is not loaded yet and follow the request's two actions until the load
 * succeeds, fails, comes too late or is closed away.
 */
#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "framework/popups/UIManager.h"
#include "framework/popups/layouts/PopupLayouts.h"
#include "services/ads/GoogleAdsMgr.h"
#include "services/ads/WaitingForGiftPopup.h"
#include "services/ads/layouts/WaitingForGiftPopupLayout.h"
#include "tests/services/AdsFixture.h"

namespace {

using Sdk::LoadScript;

class GoogleAdsMgrTest : public Testing::AdsFixture {
protected:
    // Creates the manager and lets its SDK start-up and first loads run.
    GoogleAdsMgr& Start() {
        GoogleAdsMgr& m = *GoogleAdsMgr::Instance();
        Frames(2);
        return m;
    }
    // The first argument of a load is its ad unit id. A call without arguments still adds an
    // entry, so the length equals the number of calls.
    static std::vector<std::string> FirstArgs(const char* call) {
        std::vector<std::string> out;
        for (const auto& e : Kit().journal().Entries(call)) out.push_back(e.args.empty() ? "" : e.args[0]);
        return out;
    }
};

TEST_F(GoogleAdsMgrTest, InterstitialLoad_FallsBackThroughTheEmptyIdsThenWaits) {
    AnswerInline();
    Kit().Scripts().ScriptLoads("test-kit-interstitial", {LoadScript::Failed(0)});
    GoogleAdsMgr& m = Start();
    // Long enough to show that the round stops: after the third request the index is back at 0,
    // nothing is pending, and no fourth request follows.
    Seconds(30.0f);
    EXPECT_EQ(FirstArgs("LoadInterstitial"), (std::vector<std::string>{"test-kit-interstitial", "", ""}));
    EXPECT_EQ(m.interstitialAdIdx, 0);
    EXPECT_FALSE(m.isRequestingInterstitial);
}

TEST_F(GoogleAdsMgrTest, CollapsibleBanner_LoadsWithItsExtraAndShowsButNotWhileALoadIsPending) {
    AnswerInline();
    // The first answer serves the load made at start-up. The second never comes, which holds the
    // collapsible load in its pending state for the rest of the test.
    Kit().Scripts().ScriptLoads("test-kit-banner", {LoadScript::Filled(0), LoadScript::Unanswered()});
    GoogleAdsMgr& m = Start();
    m.HideBanner();
    // Start-up may already have shown the banner, so later counts are compared with this one.
    int shows = Kit().journal().Count("BannerView.Show");

    m.LoadCollapseBanner();
    auto load = Kit().journal().Last("BannerView.LoadAd");
    ASSERT_TRUE(load);
    EXPECT_EQ(load->args, (std::vector<std::string>{"test-kit-banner", "collapsible=bottom"}));
    EXPECT_EQ(Kit().journal().Count("BannerView.Show"), shows + 1);
    EXPECT_TRUE(m.isRequestingBanner);

    // With a load pending the call does nothing: two loads remain, one from start-up and one
    // collapsible, and no further show is made.
    m.LoadCollapseBanner();
    EXPECT_EQ(Kit().journal().Count("BannerView.LoadAd"), 2);
    EXPECT_EQ(Kit().journal().Count("BannerView.Show"), shows + 1);
}

TEST_F(GoogleAdsMgrTest, RewardedInterstitial_NoneLoadedStartsALoadAndOpensTheWaitingPopupOnce) {
    AnswerInline();
    Tavoro::AdLayouts::RegisterWaitingForGiftPopup();
    // The failure leaves nothing loaded after start-up, and the unanswered load keeps the popup
    // waiting.
    Kit().Scripts().ScriptLoads("test-kit-rewarded-interstitial",
                                {LoadScript::Failed(0), LoadScript::Unanswered()});
    GoogleAdsMgr& m = Start();
    int loads = Kit().journal().Count("LoadRewardedInterstitial");

    int completes = 0, callbacks = 0;
    m.ShowRewardedInterstitialAd(
        "OpenBox", [&](bool) { ++completes; }, [&] { ++callbacks; });
    // The second request adds 100 where the first adds 1, so if its actions replaced or joined the
    // first ones, the totals would be 100 or 101 instead of 1.
    m.ShowRewardedInterstitialAd(
        "OpenBox", [&](bool) { completes += 100; }, [&] { callbacks += 100; });

    EXPECT_EQ(Kit().journal().Count("LoadRewardedInterstitial"), loads + 1);
    Frames(2);
    auto* popup = UIManager::Instance()->GetScreen<WaitingForGiftPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(UIManager::Instance()->TopPopup(), popup);
    EXPECT_EQ(UIManager::Instance()->GetUIScreens().size(), 1u);
    ASSERT_TRUE(popup->completeAction && popup->callbackAction);
    // The test runs the popup's actions by hand to prove that they belong to the first request.
    popup->completeAction(true);
    popup->callbackAction();
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(callbacks, 1);
}

// The waiting popup over a load scripted as `load`: what the request's complete action hears, and
// whether the ad came up.
class WaitingPopupTest : public GoogleAdsMgrTest {
protected:
    // A list instead of a flag, so that a repeated answer shows as a second element.
    std::vector<bool> completes;
    int callbacks = 0;

    // The start-up load fails, so the show request finds no ad, starts the load answered by `load`
    // and opens the popup. A reward countdown of 0 lets the ad pay without a wait, although
    // full-screen ads stay open here.
    WaitingForGiftPopup* Open(LoadScript load) {
        AnswerInline();
        PopupLayouts::Register();
        Tavoro::AdLayouts::RegisterWaitingForGiftPopup();
        Kit().Scripts().ScriptLoads("test-kit-rewarded-interstitial", {LoadScript::Failed(0), load});
        Sdk::AdOverlay::SetRewardCountdownMs(0);
        GoogleAdsMgr& m = Start();
        m.ShowRewardedInterstitialAd(
            "OpenBox", [this](bool granted) { completes.push_back(granted); }, [this] { ++callbacks; });
        Frames(1);
        return UIManager::Instance()->GetScreen<WaitingForGiftPopup>();
    }
    static bool Up(WaitingForGiftPopup* p) { return p && p->gameObject()->activeSelf(); }
};

TEST_F(WaitingPopupTest, LoadedInTime_ShowsTheAdAsThePopupClosesWithTheRequestActions) {
    WaitingForGiftPopup* popup = Open(LoadScript::Filled(100));
    ASSERT_TRUE(Up(popup));
    ASSERT_TRUE(PumpUntil([] { return Sdk::AdOverlay::Current().has_value(); }));
    // The ad appears first; these frames let the popup finish closing behind it.
    Frames(2);
    EXPECT_FALSE(Up(popup));
    EXPECT_TRUE(GoogleAdsMgr::Instance()->isShowingRewardedInterstitial);
    ASSERT_TRUE(PumpUntil([&] { return !completes.empty(); }));
    EXPECT_EQ(completes, std::vector<bool>{true});
}

TEST_F(WaitingPopupTest, FailedLoad_EndsWithFalseAndNoAd) {
    Engine::LogCapture log;
    WaitingForGiftPopup* popup = Open(LoadScript::Failed(100));
    ASSERT_TRUE(PumpUntil([&] { return !completes.empty(); }));
    // Extra frames give a second answer or a late ad time to appear before the checks.
    Frames(30);
    EXPECT_EQ(completes, std::vector<bool>{false});
    EXPECT_FALSE(Up(popup));
    EXPECT_FALSE(Sdk::AdOverlay::Current().has_value());
    EXPECT_TRUE(log.Contains("WaitingForGiftPopup: the reward failed to load"));
}

TEST_F(WaitingPopupTest, LateLoad_GivesUpWhenTheCountdownEnds) {
    WaitingForGiftPopup* popup = Open(LoadScript::Unanswered());
    // Stops just short of the end, where a remainder below one second still reads "1". The 0.6 s
    // that follow carry the clock past the end.
    Seconds(popup->waitSeconds - 0.2f);
    EXPECT_TRUE(completes.empty());
    EXPECT_EQ(popup->countdownText->text(), "1");
    Seconds(0.6f);
    EXPECT_EQ(completes, std::vector<bool>{false});
    EXPECT_FALSE(Up(popup));
}

TEST_F(WaitingPopupTest, ClosedByThePlayer_EndsWithFalseOnce) {
    WaitingForGiftPopup* popup = Open(LoadScript::Unanswered());
    popup->OnClickClose();
    // The second click finds the request already answered and must add nothing. The callback
    // action does not run when the player closes the popup.
    popup->OnClickClose();
    Seconds(1);
    EXPECT_EQ(completes, std::vector<bool>{false});
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(Up(popup));
}

}  // namespace
