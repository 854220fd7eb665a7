/*
 * Checks the local ad kit from loading to shutdown: full-screen ads, banner strips and the consent
 * form. A test scripts an answer where it needs one, makes the request, pumps until a callback has
 * filled a captured variable, and then compares it with the kit's journal or with the ad overlay.
 * Callbacks come on a worker until the kit is told to use the main thread, so several tests switch
 * that on before pumping, which lets them collect results in plain variables.
 */
#include <atomic>

#include "sdk/adkit/LocalAdKit.h"
#include "sdk/core/AdOverlay.h"
#include "tests/sdk/SdkFixture.h"

namespace {

using namespace Sdk::AdKit;

class AdKitTest : public Testing::SdkFixture {
protected:
    LocalAdKit& Kit() { return Sdk::Registry::LocalAdKit(); }

    // Turns the asynchronous load into a blocking one by pumping until the callback has run. The
    // error is dropped, so a caller that needs an ad checks the returned pointer.
    std::shared_ptr<FullScreenAd> Load(FullScreenKind kind, const std::string& unit) {
        std::shared_ptr<FullScreenAd> ad;
        std::atomic<bool> done{false};
        Kit().LoadFullScreenAd(kind, unit, AdRequest{},
                               [&](std::shared_ptr<FullScreenAd> a, std::optional<AdError>) {
                                   // The ad is stored before the atomic flag is set, so once the
                                   // waiting side sees the flag it also sees the ad.
                                   ad = std::move(a);
                                   done = true;
                               });
        EXPECT_TRUE(PumpUntil([&] { return done.load(); }));
        return ad;
    }
};

TEST_F(AdKitTest, Events_RaiseOnAWorkerUntilToldToUseTheMainThread) {
    std::atomic<int> calls{0};
    Kit().Initialize([&](InitializationStatus) { ++calls; });
    ASSERT_TRUE(PumpUntil([&] { return calls == 1; }));
    EXPECT_FALSE(Kit().journal().Last("Initialized")->mainThread);

    // Set before the handler below is added, because that handler appends to an ordinary vector
    // which the test thread reads.
    Kit().SetRaiseAdEventsOnMainThread(true);
    std::vector<AppState> states;
    Kit().AppStateChanged().Add([&](AppState s) { states.push_back(s); });
    Kit().NotifyAppState(AppState::Background);
    Kit().NotifyAppState(AppState::Foreground);
    auto ad = Load(FullScreenKind::AppOpen, "open");
    ASSERT_TRUE(PumpUntil([&] { return states.size() == 2; }));
    EXPECT_EQ(states, (std::vector<AppState>{AppState::Background, AppState::Foreground}));
    for (const char* name : {"AppStateChanged", "LoadAppOpen.Done"})
        for (const auto& e : Kit().journal().Entries(name)) EXPECT_TRUE(e.mainThread) << name;
}

TEST_F(AdKitTest, RewardedInterstitial_RewardsThenClosesAndCannotShowTwice) {
    Kit().SetRaiseAdEventsOnMainThread(true);
    auto ad = Load(FullScreenKind::RewardedInterstitial, "ri");
    ASSERT_TRUE(ad);
    EXPECT_TRUE(ad->CanShowAd());
    std::vector<std::string> order;
    ad->OnAdFullScreenContentOpened.Add([&] { order.push_back("opened"); });
    ad->OnAdPaid.Add([&](AdValue v) { order.push_back("paid " + std::to_string(v.valueMicros)); });
    ad->OnAdFullScreenContentClosed.Add([&] { order.push_back("closed"); });
    ad->OnAdFullScreenContentFailed.Add([&](AdError) { order.push_back("failed"); });
    ad->Show([&](Reward r) { order.push_back("reward " + r.type); });
    // Checked before any pumping: the ad is used up as soon as Show is called, not when it closes.
    EXPECT_FALSE(ad->CanShowAd());
    ASSERT_TRUE(PumpUntil([&] { return !order.empty() && order.back() == "closed"; }));
    // The whole sequence is compared, so the reward must come after the payment and before the
    // close. The value is in micros, which makes 1500 equal to 0.0015 of a currency unit.
    EXPECT_EQ(order, (std::vector<std::string>{"opened", "paid 1500", "reward coins", "closed"}));
    // A second Show reports through the failure event, so the handlers added for the first one are
    // still in use.
    ad->Show();
    Settle();
    EXPECT_EQ(order.back(), "failed");
}

TEST_F(AdKitTest, Load_FailsWithACodeOrNeverAnswers) {
    // Scripts are tied to a unit id, so each of these affects only the load that names it. The
    // empty id gets no script and must fail by itself.
    Kit().Scripts().ScriptLoads("i", {Sdk::LoadScript::Failed(5)});
    Kit().Scripts().ScriptLoads("silent", {Sdk::LoadScript::Unanswered()});
    std::optional<AdError> error, empty;
    Kit().LoadFullScreenAd(FullScreenKind::Interstitial, "", {},
                           [&](auto, std::optional<AdError> e) { empty = e; });
    bool silentAnswered = false;
    Kit().LoadFullScreenAd(FullScreenKind::Interstitial, "i", {},
                           [&](auto, std::optional<AdError> e) { error = e; });
    Kit().LoadFullScreenAd(FullScreenKind::Rewarded, "silent", {},
                           [&](auto, auto) { silentAnswered = true; });
    Kit().SetRaiseAdEventsOnMainThread(true);
    Settle();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, LocalAdKit::NoFillCode);
    ASSERT_TRUE(empty) << "an empty unit id fails, as the fallback ids of an interstitial load do";
    EXPECT_EQ(empty->code, LocalAdKit::InvalidRequestCode);
    // Means something only after the settling above, which gave an answer time to arrive.
    EXPECT_FALSE(silentAnswered);
}

TEST_F(AdKitTest, CollapsibleBanner_IsAStripAtTheBottomUntilHidden) {
    auto view = Kit().CreateBannerView("b", AdSize::Banner(), AdPosition::Bottom);
    std::atomic<bool> loaded{false};
    view->OnBannerAdLoaded.Add([&] { loaded = true; });
    // The request's own "bottom" is separate from the banner's position: it is journalled as
    // "collapsible=bottom", while the strip reports "Bottom".
    view->LoadAd(AdRequest{{{"collapsible", "bottom"}}});
    ASSERT_TRUE(PumpUntil([&] { return loaded.load(); }));
    auto strips = Sdk::AdOverlay::Strips();
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_TRUE(strips[0].collapsible);
    EXPECT_EQ(strips[0].position, "Bottom");
    EXPECT_EQ(Kit().journal().Last("BannerView.LoadAd")->args,
              (std::vector<std::string>{"b", "collapsible=bottom"}));
    // The strip must be gone at once, with no pumping in between.
    view->Hide();
    EXPECT_TRUE(Sdk::AdOverlay::Strips().empty());
}

TEST_F(AdKitTest, Consent_UpdateErrorOrFormThatThePlayerCloses) {
    Kit().SetRaiseAdEventsOnMainThread(true);
    Kit().ScriptConsent(ConsentScript{FormError{2, "offline"}, false, std::nullopt, 5});
    // Two layers tell two things apart: the outer one is empty until the callback has come, and
    // the inner one is empty when it came without an error.
    std::optional<std::optional<FormError>> update;
    Kit().RequestConsentInfoUpdate({}, [&](std::optional<FormError> e) { update = e; });
    ASSERT_TRUE(PumpUntil([&] { return update.has_value(); }));
    ASSERT_TRUE(update->has_value());
    EXPECT_EQ((*update)->message, "offline");
    EXPECT_EQ(Kit().GetConsentStatus(), ConsentStatus::Unknown);

    Kit().ScriptConsent(ConsentScript{std::nullopt, true, std::nullopt, 5});
    // Keeps the form open until the test closes it, so the check that the dismissal has not been
    // reported yet cannot be overtaken.
    Sdk::AdOverlay::SetAutoClose(false);
    // Without this the next wait would end at once on the answer to the first request.
    update.reset();
    ConsentRequestParameters debug;
    debug.debugSettings = ConsentDebugSettings{DebugGeography::Eea, {"HASHED-TEST-ID"}};
    Kit().RequestConsentInfoUpdate(debug, [&](std::optional<FormError> e) { update = e; });
    ASSERT_TRUE(PumpUntil([&] { return update.has_value(); }));
    EXPECT_EQ(Kit().GetConsentStatus(), ConsentStatus::Required);
    EXPECT_FALSE(Kit().CanRequestAds());
    EXPECT_EQ(Kit().journal().Last("RequestConsentInfoUpdate")->args.back(), "test device HASHED-TEST-ID");

    std::optional<std::optional<FormError>> dismissed;
    Kit().LoadAndShowConsentFormIfRequired([&](std::optional<FormError> e) { dismissed = e; });
    ASSERT_TRUE(PumpUntil([&] { return Sdk::AdOverlay::Current().has_value(); }));
    EXPECT_EQ(Sdk::AdOverlay::Current()->kind, Sdk::AdKind::ConsentForm);
    EXPECT_FALSE(dismissed.has_value());
    Sdk::AdOverlay::Close();
    ASSERT_TRUE(PumpUntil([&] { return dismissed.has_value(); }));
    // The callback has come and carries no error; only now may ads be requested, which was refused
    // while consent was still required.
    EXPECT_FALSE(dismissed->has_value());
    EXPECT_TRUE(Kit().CanRequestAds());
}

TEST_F(AdKitTest, AdObjects_OutlivingTheSdkDoNothing) {
    auto ad = Load(FullScreenKind::Interstitial, "i");
    auto view = Kit().CreateBannerView("b", AdSize::Banner(), AdPosition::Bottom);
    // The shared pointers keep the ad and the banner alive past the kit, so the calls below reach
    // objects whose SDK has been shut down.
    Sdk::Registry::Shutdown();
    ad->Show();
    view->LoadAd({});
    view->Show();
    Frames(2);
    EXPECT_FALSE(Sdk::AdOverlay::Current().has_value());
}

}  // namespace
