#include "services/ads/AdPopup.h"
#include "services/ads/GoogleAdsMgr.h"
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
    Seconds(30.0f);
    EXPECT_EQ(FirstArgs("LoadInterstitial"), (std::vector<std::string>{"test-kit-interstitial", "", ""}));
    EXPECT_EQ(m.interstitialAdIdx, 0);
    EXPECT_FALSE(m.isRequestingInterstitial);
}

TEST_F(GoogleAdsMgrTest, CollapsibleBanner_LoadsWithItsExtraAndShowsButNotWhileALoadIsPending) {
    AnswerInline();
    Kit().Scripts().ScriptLoads("test-kit-banner", {LoadScript::Filled(0), LoadScript::Unanswered()});
    GoogleAdsMgr& m = Start();
    m.HideBanner();
    int shows = Kit().journal().Count("BannerView.Show");

    m.LoadCollapseBanner();
    auto load = Kit().journal().Last("BannerView.LoadAd");
    ASSERT_TRUE(load);
    EXPECT_EQ(load->args, (std::vector<std::string>{"test-kit-banner", "collapsible=bottom"}));
    EXPECT_EQ(Kit().journal().Count("BannerView.Show"), shows + 1);
    EXPECT_TRUE(m.isRequestingBanner);

    m.LoadCollapseBanner();
    EXPECT_EQ(Kit().journal().Count("BannerView.LoadAd"), 2);
    EXPECT_EQ(Kit().journal().Count("BannerView.Show"), shows + 1);
}

TEST_F(GoogleAdsMgrTest, RewardedInterstitial_NoneLoadedStartsALoadAndOpensTheWaitingPopupOnce) {
    AnswerInline();
    Kit().Scripts().ScriptLoads("test-kit-rewarded-interstitial",
                                {LoadScript::Failed(0), LoadScript::Unanswered()});
    std::vector<std::string> opened;
    Tavoro::AdPopupArgs args;
    Tavoro::AdPopup::SetOpener([&](const std::string& path, const Tavoro::AdPopupArgs& a) {
        opened.push_back(path);
        args = a;
    });
    GoogleAdsMgr& m = Start();
    int loads = Kit().journal().Count("LoadRewardedInterstitial");

    int completes = 0, callbacks = 0;
    m.ShowRewardedInterstitialAd(
        "OpenBox", [&](bool) { ++completes; }, [&] { ++callbacks; });
    m.ShowRewardedInterstitialAd(
        "OpenBox", [&](bool) { completes += 100; }, [&] { callbacks += 100; });

    EXPECT_EQ(Kit().journal().Count("LoadRewardedInterstitial"), loads + 1);
    ASSERT_EQ(opened, (std::vector<std::string>{"Prefabs/Lobby/WaitingForGiftPopup"}));
    ASSERT_TRUE(args.completeAction && args.callbackAction);
    args.completeAction(true);
    args.callbackAction();
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(callbacks, 1);
}

}  // namespace
