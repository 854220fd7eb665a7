/*
 * Checks how MaxManager retries failed loads and how it answers the callers of interstitial and
 * rewarded shows, using the local mediation SDK with scripted loads and shows. The back-off and
 * interstitial tests have the SDK answer inline on game time, so waits and counts are exact. The
 * rewarded test keeps the worker thread and pumps frames until the answers have crossed to the
 * main thread. The table tests rebuild the fixture for each case, so flags, journals and events
 * start afresh.
 */
#include <thread>

#include "engine/time/Time.h"
#include "tests/services/AdsFixture.h"

namespace {

using Sdk::LoadScript;
using Sdk::ShowScript;

class MaxManagerTest : public Testing::AdsFixture {
protected:
    // The game times, within the next `seconds`, at which the manager asks the SDK for `call`.
    std::vector<float> CallTimes(const char* call, float seconds) {
        // Calls made before this point are left out, since counting starts from the journal's
        // present state. Times are exact to one frame, which is why callers compare with a
        // tolerance.
        std::vector<float> times;
        int seen = Med().journal().Count(call);
        float end = Engine::Time::CurrentTime() + seconds;
        while (Engine::Time::CurrentTime() < end) {
            Frames(1);
            // Two calls within one frame give two entries with the same time, so none is lost.
            for (int n = Med().journal().Count(call); seen < n; ++seen)
                times.push_back(Engine::Time::CurrentTime());
        }
        return times;
    }
};

TEST_F(MaxManagerTest, LoadBackOff_WaitsDoubleFromEightToSixtyFour) {
    AnswerInline();
    // Six failures cover the first load and its five retries.
    Med().Scripts().ScriptLoads(kInterstitial, std::vector<LoadScript>(6, LoadScript::Failed(0)));
    Max().AsyncInit();
    // The first load comes at 0.5 s and the waits add up to 184 s; with one second to spare the
    // window is 185.5 s. A seventh load would be another 64 s away.
    std::vector<float> loads = CallTimes("LoadInterstitial", 0.5f + 8 + 16 + 32 + 64 + 64 + 1);
    const float waits[] = {8, 16, 32, 64, 64};
    ASSERT_EQ(loads.size(), 6u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(loads[i + 1] - loads[i], waits[i], 0.05f) << "after failure " << i + 1;
}

TEST_F(MaxManagerTest, LoadBackOff_ASuccessBringsTheNextFailureBackToEight) {
    AnswerInline();
    auto fail = LoadScript::Failed(0);
    Med().Scripts().ScriptLoads(kInterstitial, {fail, fail, LoadScript::Filled(0), fail});
    Max().AsyncInit();
    // The loads fall at 0.5, 8.5 and 24.5 s: two failures, then the fill. At 25 s the ad is ready
    // and the last scripted failure is still unused.
    Seconds(0.5f + 8 + 16 + 0.5f);
    ASSERT_TRUE(Med().IsInterstitialReady(kInterstitial));

    Med().Scripts().ScriptShow(kInterstitial, ShowScript::Failing());
    Max().ShowInterstitial("NextLevel", nullptr);  // a failed display reloads at once, and that load fails
    float failedAt = Engine::Time::CurrentTime();
    // The immediate reload happened before this call and is not counted. Had the back-off gone on
    // doubling, the next wait would be 32 s and this 20 s window would stay empty.
    std::vector<float> loads = CallTimes("LoadInterstitial", 20);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_NEAR(loads[0] - failedAt, 8.0f, 0.05f);
}

}  // namespace

namespace {

TEST_F(MaxManagerTest, InterstitialShow_AnswersItsCallerOnce) {
    // The two callback numbers are running totals for the first request, taken when the show call
    // has returned and again after the close. The event is the one analytics name that must occur
    // exactly once.
    struct Case {
        const char* name;
        bool ready;
        ShowScript show;
        bool secondRequestWhileOnScreen;
        int callbacksAtOnce;
        int callbacksAfterClose;
        const char* event;
        bool clockMoves;
    };
    const Case cases[] = {
        {"shown and closed", true, ShowScript{}, false, 0, 1, "ad_inter_hide", true},
        {"nothing ready", false, ShowScript{}, false, 0, 0, "ad_inter_unavailable", false},
        {"second request while on screen", true, ShowScript{}, true, 0, 1, "ad_inter_loading_showing", true},
        {"display failed and hidden both raised", true, ShowScript::Failing(true), false, 1, 1,
         "ad_inter_show_fail", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The runner has already called SetUp, so tearing down first keeps the calls paired; the
        // last case is torn down by the runner.
        TearDown();
        SetUp();
        AnswerInline();
        // Has to come before the start, because the first loads take their answer from this mode.
        if (!c.ready) Med().Scripts().SetMode(Sdk::AdsMode::NoFill);
        Med().Scripts().ScriptShow(kInterstitial, c.show);
        StartMediation();

        int first = 0, second = 0;
        Max().ShowInterstitial("NextLevel", [&] { ++first; });
        if (c.secondRequestWhileOnScreen) {
            EXPECT_TRUE(Facade().IsShowingInterstitial);
            Max().ShowInterstitial("BackButton", [&] { ++second; });
            // The refused request is answered inside the call so that its caller can go on, while
            // the first one keeps waiting for the close.
            EXPECT_EQ(second, 1);
        }
        EXPECT_EQ(first, c.callbacksAtOnce);
        Sdk::AdOverlay::Close();
        Seconds(1.0f);
        // With a failed display the caller was answered at once. The hidden event raised as well
        // must not answer it again, so the total stays 1.
        EXPECT_EQ(first, c.callbacksAfterClose);
        EXPECT_EQ(second, c.secondRequestWhileOnScreen ? 1 : 0);
        EXPECT_FALSE(Max().isShowingInterstitial);
        EXPECT_FALSE(Facade().IsShowingInterstitial);
        EXPECT_EQ(Count(ProductEvents(), c.event), 1);
        // The time of the last close stays at zero ticks unless an ad was really shown and closed;
        // a failed display does not count.
        EXPECT_EQ(Tavoro::AdManager::LastCloseInterstitialTime().Ticks() != 0, c.clockMoves);
    }
}

TEST_F(MaxManagerTest, LoadInterstitial_SkipsAnEmptyUnitIdSilently) {
    Tavoro::AdSettings s = Settings();
    s.MaxAndroidInterstitialID.clear();
    UseSettings(s);
    AnswerInline();
    StartMediation();
    // Start-up has had its chance to load already, and this adds a direct request. Neither may
    // reach the SDK or report a load event.
    Max().LoadInterstitial();
    EXPECT_EQ(Med().journal().Count("LoadInterstitial"), 0);
    EXPECT_EQ(Count(ProductEvents(), "ad_inter_call_load"), 0);
}

// The SDK raises on its own thread here; every answer must reach the game on the main thread.
TEST_F(MaxManagerTest, RewardedShow_AnswersOnTheMainThreadOncePerShow) {
    struct Case {
        const char* name;
        ShowScript show;
        bool waitForReward;
        bool doubleTap;
        int completes;
        const char* event;
    };
    const Case cases[] = {
        {"watched to the reward", ShowScript{}, true, false, 1, "ads_reward_complete"},
        {"closed before the reward", ShowScript{}, false, false, 0, "ads_reward_show"},
        {"display failed and hidden both raised", ShowScript::Failing(true), false, false, 0,
         "ads_reward_show_fail"},
        {"second tap while on screen", ShowScript{}, true, true, 1, "ads_reward_complete"},
        // The service sends the earned reward after the hidden event: still paid, once.
        {"reward sent after the close", ShowScript::RewardingAfterClose(), true, false, 1,
         "ads_reward_complete"},
        {"closed before the reward, reward sent after closes", ShowScript::RewardingAfterClose(), false,
         false, 0, "ads_reward_show"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // With inline delivery the thread checks below would prove nothing, so the test insists on
        // the worker.
        ASSERT_EQ(Med().delivery(), Sdk::Delivery::Worker);
        Sdk::AdOverlay::SetAutoClose(false);
        Med().Scripts().ScriptShow(kRewarded, c.show);
        Max().AsyncInit();
        ASSERT_TRUE(PumpUntil([] { return Tavoro::AdManager::Instance()->IsRewardedReady(); }));

        int completes = 0, callbacks = 0, offMain = 0, secondTap = 0;
        // Counts calls that arrive on another thread, to be checked once at the end.
        auto onMain = [&] { offMain += Engine::MainThread::IsMainThread() ? 0 : 1; };
        Facade().ShowRewardedVideoAd(
            "SkipButton",
            [&](bool ok) {
                onMain();
                // A false answer adds 100, so it cannot pass for a reward. Where 0 is expected,
                // the action must not be called at all.
                completes += ok ? 1 : 100;
            },
            [&] {
                onMain();
                ++callbacks;
            });
        // Sent straight after the first request. Neither of its actions may run, unlike a refused
        // interstitial, which answers its caller.
        if (c.doubleTap)
            Facade().ShowRewardedVideoAd(
                "SkipButton", [&](bool) { ++secondTap; }, [&] { ++secondTap; });
        if (!c.show.fails) {
            ASSERT_TRUE(PumpUntil([] { return Sdk::AdOverlay::Current().has_value(); }));
            EXPECT_TRUE(Facade().IsShowingRewared);
            // Here the reward is sent only after the close, so the test waits for the ad's
            // countdown to reach zero, which means the reward is earned but not yet paid. Other
            // rewarded cases wait for the payment itself, and the rest close the ad straight away.
            if (c.waitForReward && c.show.rewardAfterClose) {
                ASSERT_TRUE(PumpUntil([] {
                    auto on = Sdk::AdOverlay::Current();
                    return on && on->countdownSeconds <= 0.0;
                }));
                EXPECT_EQ(completes, 0);
            } else if (c.waitForReward) {
                ASSERT_TRUE(PumpUntil([&] { return completes > 0; }));
            }
            Sdk::AdOverlay::Close();
        }
        ASSERT_TRUE(PumpUntil([&] { return callbacks > 0; }));
        // The callback may come before a late reward or a second event. Settling first lets a
        // duplicate show up in the counts.
        Settle();
        EXPECT_EQ(completes, c.completes);
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(secondTap, 0);
        EXPECT_EQ(offMain, 0);
        EXPECT_EQ(Med().journal().Count("ShowRewarded"), 1);
        EXPECT_FALSE(Facade().IsShowingRewared);
        auto logged = Sdk::Registry::LocalAnalyticsClient().journal().Entries("LogEvent");
        ASSERT_FALSE(logged.empty());
        // Analytics events raised by SDK answers have to be logged from the main thread too, not
        // only the caller's actions.
        for (const auto& e : logged) {
            EXPECT_TRUE(e.mainThread) << e.args[0];
        }
        EXPECT_EQ(Count(ProductEvents(), c.event), 1);
    }
}

}  // namespace
