/*
 * Drives the local mediation SDK through loading, showing and closing ads, banners and the consent
 * flow, and checks the events it raises, their order and their thread. Watch subscribes to one
 * format's events and notes them in a shared list, which the tests compare with the expected
 * sequence. Scripts decide how a unit's loads and shows turn out, and AdOverlay stands for the
 * screen: a test looks there for the open ad and may close it as a player would. Settle comes
 * before checks that something did not happen.
 */
#include <atomic>
#include <mutex>

#include "sdk/core/AdOverlay.h"
#include "sdk/mediation/LocalMediationSdk.h"
#include "tests/sdk/SdkFixture.h"

namespace {

using namespace Sdk::Mediation;
using Sdk::LoadScript;

class MediationSdkTest : public Testing::SdkFixture {
protected:
    // Shares its name with the namespace. Both work side by side because a name before :: is
    // looked up among namespaces and types, so Sdk::AdOverlay still means the namespace while
    // Sdk() is this method.
    LocalMediationSdk& Sdk() { return Sdk::Registry::LocalMediationSdk(); }

    // Every event of the interstitial and rewarded formats, in arrival order, with its thread.
    struct Seen {
        std::string what;
        bool main;
        std::string detail;
    };
    // Guards seen, since events are noted on the SDK's thread while the test thread reads.
    std::mutex mutex;
    std::vector<Seen> seen;
    void Note(std::string what, std::string detail = "") {
        std::lock_guard lock(mutex);
        seen.push_back({std::move(what), Engine::MainThread::IsMainThread(), std::move(detail)});
    }
    std::vector<std::string> Names() {
        std::lock_guard lock(mutex);
        std::vector<std::string> out;
        for (const auto& s : seen) out.push_back(s.what);
        return out;
    }
    void Watch(AdEvents& e) {
        e.Loaded.Add([this](std::string, AdInfo) { Note("Loaded"); });
        e.LoadFailed.Add(
            [this](std::string, ErrorInfo err) { Note("LoadFailed", std::string(ErrorCodeName(err.code))); });
        e.Displayed.Add([this](std::string, AdInfo) { Note("Displayed"); });
        e.DisplayFailed.Add([this](std::string, ErrorInfo err, AdInfo) {
            Note("DisplayFailed", std::string(ErrorCodeName(err.code)));
        });
        e.RevenuePaid.Add(
            [this](std::string, AdInfo info) { Note("RevenuePaid", std::to_string(info.revenue)); });
        e.RewardReceived.Add([this](std::string, Reward, AdInfo) { Note("Reward"); });
        e.Hidden.Add([this](std::string, AdInfo) { Note("Hidden"); });
    }
    // Leaves the ad ready and the load's events wiped, so that a test sees just what the show
    // raises. Settle comes before the clear, or a Loaded event still on its way could be noted
    // after it.
    void LoadRewardedAndWait(const std::string& unit) {
        Sdk().LoadRewardedAd(unit);
        ASSERT_TRUE(PumpUntil([&] { return Sdk().IsRewardedAdReady(unit); }));
        Settle();
        std::lock_guard lock(mutex);
        seen.clear();
    }
};

TEST_F(MediationSdkTest, Load_AnswersAsScriptedPerUnit) {
    Watch(Sdk().InterstitialEvents());
    Sdk().Scripts().ScriptLoads("unit-fill", {LoadScript::Filled(20)});
    Sdk().Scripts().ScriptLoads("unit-fail",
                                {LoadScript::Failed(20, static_cast<int>(ErrorCode::NetworkError))});
    Sdk().Scripts().ScriptLoads("unit-silent", {LoadScript::Unanswered()});
    for (const char* unit : {"unit-fill", "unit-fail", "unit-silent"}) Sdk().LoadInterstitial(unit);
    Settle();
    EXPECT_TRUE(Sdk().IsInterstitialReady("unit-fill"));
    EXPECT_FALSE(Sdk().IsInterstitialReady("unit-fail"));
    EXPECT_FALSE(Sdk().IsInterstitialReady("unit-silent"));
    ASSERT_EQ(seen.size(), 2u) << "a unit that never answers raises nothing";
    EXPECT_EQ(Sdk().journal().Last("Interstitial.Loaded")->args[0], "unit-fill");
    auto failed = Sdk().journal().Last("Interstitial.LoadFailed");
    EXPECT_EQ(failed->args, (std::vector<std::string>{"unit-fail", "NetworkError"}));
    for (const auto& s : seen) EXPECT_FALSE(s.main) << s.what << " is raised on the SDK's own thread";
}

TEST_F(MediationSdkTest, Load_ScriptedOutcomesAreTakenInOrderThenTheRunsMode) {
    Watch(Sdk().RewardedEvents());
    Sdk().Scripts().SetMode(Sdk::AdsMode::NoFill);
    // Three loads meet two scripted outcomes: the first fails, the second fills, and the third
    // falls back to the NoFill mode. The show in between uses up the filled ad, or the unit would
    // still be ready at the end.
    Sdk().Scripts().ScriptLoads("r", {LoadScript::Failed(5), LoadScript::Filled(5)});
    for (int i = 0; i < 2; ++i) {
        Sdk().LoadRewardedAd("r");
        Settle();
    }
    EXPECT_TRUE(Sdk().IsRewardedAdReady("r"));
    Sdk().ShowRewardedAd("r", "p");
    Settle();
    Sdk().LoadRewardedAd("r");
    Settle();
    EXPECT_FALSE(Sdk().IsRewardedAdReady("r")) << "the run's no-fill mode answers once the script runs out";
    auto names = Names();
    EXPECT_EQ(names.front(), "LoadFailed");
    EXPECT_EQ(names.back(), "LoadFailed");
    EXPECT_EQ(seen.back().detail, "NoFill");
}

TEST_F(MediationSdkTest, RewardedShow_DisplaysPaysRewardsAndHidesOnItsOwnThread) {
    Watch(Sdk().RewardedEvents());
    Sdk().Scripts().ScriptShow("r", Sdk::ShowScript::Paying(0.042));
    Sdk::AdOverlay::SetRewardCountdownMs(400);
    LoadRewardedAndWait("r");
    Sdk().ShowRewardedAd("r", "SkipButton");
    // Checked before any pumping: the show call itself takes the ad out of the ready state.
    EXPECT_FALSE(Sdk().IsRewardedAdReady("r")) << "ready only until shown";
    ASSERT_TRUE(PumpUntil([&] { return Sdk::AdOverlay::Current().has_value(); }));
    auto view = *Sdk::AdOverlay::Current();
    EXPECT_EQ(view.kind, Sdk::AdKind::Rewarded);
    EXPECT_EQ(view.placement, "SkipButton");
    EXPECT_GT(view.countdownSeconds, 0.0);
    Settle();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Displayed", "RevenuePaid", "Reward", "Hidden"}));
    // Entry 1 is RevenuePaid; both sides go through std::to_string, which prints six decimals, so
    // the text compared is 0.042000.
    EXPECT_EQ(seen[1].detail, std::to_string(0.042));
    for (const auto& s : seen) EXPECT_FALSE(s.main) << s.what;
    EXPECT_FALSE(Sdk::AdOverlay::Current().has_value()) << "headless, the ad closed itself";
}

TEST_F(MediationSdkTest, RewardedShow_ClosedByThePlayerBeforeTheCountdownPaysNoReward) {
    Watch(Sdk().RewardedEvents());
    Sdk::AdOverlay::SetAutoClose(false);
    // A long countdown with auto-close off keeps the ad open until the test closes it, before the
    // reward is due.
    Sdk::AdOverlay::SetRewardCountdownMs(8000);
    LoadRewardedAndWait("r");
    Sdk().ShowRewardedAd("r", "HintButton");
    ASSERT_TRUE(PumpUntil([&] { return Sdk::AdOverlay::Current().has_value(); }));
    EXPECT_TRUE(Sdk::AdOverlay::Close());
    EXPECT_FALSE(Sdk::AdOverlay::Close()) << "the first click took the ad off the screen";
    // Waits for the three expected events, then settles so that a fourth, a wrongly paid reward,
    // would have time to appear.
    ASSERT_TRUE(PumpUntil([&] { return Names().size() >= 3; }));
    Settle();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Displayed", "RevenuePaid", "Hidden"}));
}

TEST_F(MediationSdkTest, Show_RefusalsRaiseDisplayFailed) {
    Watch(Sdk().InterstitialEvents());
    // With auto-close off the "good" ad stays on screen, which is what makes the later show of
    // "other" fail with AdAlreadyShowing.
    Sdk::AdOverlay::SetAutoClose(false);
    Sdk().ShowInterstitial("never-loaded", "NextLevel");
    Sdk().Scripts().ScriptShow("broken", Sdk::ShowScript::Failing(true));
    Sdk().LoadInterstitial("broken");
    Sdk().LoadInterstitial("good");
    Settle();
    Sdk().ShowInterstitial("broken", "NextLevel");
    Sdk().ShowInterstitial("good", "NextLevel");
    ASSERT_TRUE(PumpUntil([&] { return Sdk::AdOverlay::Current().has_value(); }));
    Sdk().LoadInterstitial("other");
    Settle();
    Sdk().ShowInterstitial("other", "NextLevel");
    Settle();
    std::vector<std::string> failures;
    for (const auto& s : seen)
        if (s.what == "DisplayFailed") failures.push_back(s.detail);
    EXPECT_EQ(failures, (std::vector<std::string>{"AdNotReady", "DisplayFailed", "AdAlreadyShowing"}));
    // The "good" ad is still open here, so the single Hidden belongs to "broken", scripted with
    // Failing(true).
    EXPECT_EQ(Sdk().journal().Count("Interstitial.Hidden"), 1)
        << "the scripted failure raises hidden as well";
    EXPECT_TRUE(Sdk().IsInterstitialReady("other")) << "a refused show keeps the ad";
}

TEST_F(MediationSdkTest, Banner_CreatedHiddenAndOnScreenWhenShown) {
    std::atomic<int> paid{0};
    Sdk().BannerEvents().RevenuePaid.Add([&](std::string, AdInfo) { ++paid; });
    Sdk().CreateBanner("b", AdViewPosition::BottomCenter);
    Sdk().SetBannerExtraParameter("b", "adaptive_banner", "false");
    Settle();
    ASSERT_TRUE(Sdk().Banner("b"));
    EXPECT_TRUE(Sdk().Banner("b")->loaded);
    EXPECT_FALSE(Sdk().Banner("b")->visible);
    EXPECT_TRUE(Sdk::AdOverlay::Strips().empty());
    Sdk().ShowBanner("b");
    Settle();
    auto strips = Sdk::AdOverlay::Strips();
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_EQ(strips[0].position, "BottomCenter");
    EXPECT_EQ(Sdk().Banner("b")->extras.at("adaptive_banner"), "false");
    EXPECT_EQ(paid, 1);
    Sdk().HideBanner("b");
    // No Settle in between: hiding has to take the strip away within the call.
    EXPECT_TRUE(Sdk::AdOverlay::Strips().empty());
}

TEST_F(MediationSdkTest, AdsMode_PicksTheRunsLoadBehaviour) {
    struct Case {
        const char* flag;
        bool readySoon;
        bool readyLater;
    } cases[] = {{"fill", true, true}, {"nofill", false, false}, {"slow", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        Sdk::Settings s;
        s.ads = *Sdk::ParseAdsMode(c.flag);
        // Unscaled, these are 300 ms and 8000 ms. The 30 ms sleep below falls between the two
        // scaled times, which is how it tells fill from slow.
        s.delayScale = 0.01;  // fill answers in 3 ms, slow in 80 ms
        // The cases load the same unit "i", and "nofill" must not find the ad that "fill" left
        // ready, so the test relies on Configure starting the SDK afresh.
        Sdk::Registry::Configure(s);
        Sdk().LoadInterstitial("i");
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        EXPECT_EQ(Sdk().IsInterstitialReady("i"), c.readySoon);
        Sdk::Registry::WaitIdle(std::chrono::seconds(2));
        EXPECT_EQ(Sdk().IsInterstitialReady("i"), c.readyLater);
    }
    EXPECT_FALSE(Sdk::ParseAdsMode("sometimes"));
}

TEST_F(MediationSdkTest, Init_ConsentRegionShowsTheFormBeforeStartUp) {
    std::atomic<int> started{0};
    Sdk().SdkInitialized().Add([&](Sdk::Mediation::SdkConfiguration) { ++started; });
    Sdk().SetGeography(ConsentGeography::Gdpr);
    Sdk().SetConsentFlowEnabled(true);
    Sdk::AdOverlay::SetAutoClose(false);
    Sdk().InitializeSdk();
    // A second call while the first is still under way must not start the SDK twice; the count in
    // started checks it.
    Sdk().InitializeSdk();
    ASSERT_TRUE(PumpUntil([&] { return Sdk::AdOverlay::Current().has_value(); }));
    EXPECT_EQ(Sdk::AdOverlay::Current()->kind, Sdk::AdKind::ConsentForm);
    EXPECT_FALSE(Sdk().IsInitialized());
    Sdk::AdOverlay::Close();
    Settle();
    EXPECT_EQ(started, 1) << "started once, after the form";
    EXPECT_TRUE(Sdk().IsInitialized());
    EXPECT_TRUE(Sdk().HasUserConsent());
    EXPECT_FALSE(Sdk().journal().Last("SdkInitialized")->mainThread);

    // The outer optional says whether the callback came and the inner one holds its error, so a
    // set outer with an empty inner means the form closed without error.
    std::optional<std::optional<ErrorInfo>> privacy;
    // From here callbacks come on the main thread, which lets the one below write privacy without
    // a lock.
    Sdk().SetDelivery(Sdk::Delivery::MainThread);
    Sdk().ShowPrivacyOptionsForm([&](std::optional<ErrorInfo> e) { privacy = e; });
    ASSERT_TRUE(PumpUntil([&] { return Sdk::AdOverlay::Current().has_value(); }));
    EXPECT_EQ(Sdk::AdOverlay::Current()->kind, Sdk::AdKind::PrivacyOptions);
    Sdk::AdOverlay::Close();
    ASSERT_TRUE(PumpUntil([&] { return privacy.has_value(); }));
    EXPECT_FALSE(privacy->has_value());
}

}  // namespace
