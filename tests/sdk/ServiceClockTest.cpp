#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "sdk/analytics/LocalRemoteConfig.h"
#include "sdk/core/AdOverlay.h"
#include "sdk/core/ServiceClock.h"
#include "sdk/core/Timing.h"
#include "sdk/mediation/LocalMediationSdk.h"
#include "tests/sdk/SdkFixture.h"

namespace {

using namespace Sdk::Mediation;

// The stand-ins on a clock the test steps, 50 ms a frame, with their real delays: every answer
// reaches the main thread on the frame its due time falls on, whatever the threads do between.
class ServiceClockTest : public Testing::SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        Sdk::ServiceClock::UseSteps([this] { return nowMs_ / 1000.0; });
        Sdk::Registry::Configure(Sdk::Settings{});  // delay scale 1, ads self-closing
    }

    // One frame at `ms`: the main thread's posted work, which first lets the due work arrive.
    void FrameAt(int ms) {
        nowMs_ = ms;
        Engine::MainThread::RunPosted();
    }
    void RunTo(int ms) {
        while (nowMs_ < ms) FrameAt(nowMs_ + kStepMs);
    }
    // Notes on the main thread, with the frame's time, what a stand-in raised on its own thread.
    std::function<void()> Arrival(std::string what) {
        return [this, what] {
            bool main = Engine::MainThread::IsMainThread();
            Engine::MainThread::Post([this, what, main] { seen.push_back({what, nowMs_, main}); });
        };
    }

    struct Seen {
        std::string what;
        int atMs;
        bool raisedOnMain;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    static constexpr int kStepMs = 50;

private:
    int nowMs_ = 0;
};

TEST_F(ServiceClockTest, LoadAndShow_LandOnTheFramesTheClockSays) {
    LocalMediationSdk& sdk = Sdk::Registry::LocalMediationSdk();
    sdk.Scripts().ScriptLoads("unit", {Sdk::LoadScript::Filled(300)});
    AdEvents& e = sdk.RewardedEvents();
    e.Loaded.Add([f = Arrival("Loaded")](std::string, AdInfo) { f(); });
    e.Displayed.Add([f = Arrival("Displayed")](std::string, AdInfo) { f(); });
    e.RewardReceived.Add([f = Arrival("Reward")](std::string, Reward, AdInfo) { f(); });
    e.Hidden.Add([f = Arrival("Hidden")](std::string, AdInfo) { f(); });

    FrameAt(0);
    sdk.LoadRewardedAd("unit");
    // Real time passing moves nothing: only the clock does.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    FrameAt(kStepMs);
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(sdk.IsRewardedAdReady("unit"));

    RunTo(300);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], (Seen{"Loaded", 300, false}));

    // Shown at 300 ms: displayed 150 ms later, the reward after the 5 s countdown, and the
    // self-closing ad hidden just after it, on the next frame.
    sdk.ShowRewardedAd("unit", "SkipButton");
    RunTo(7000);
    std::vector<Seen> expected{
        {"Loaded", 300, false}, {"Displayed", 450, false}, {"Reward", 5450, false}, {"Hidden", 5500, false}};
    EXPECT_EQ(seen, expected);
}

TEST_F(ServiceClockTest, Fetch_AndTheCountdownFollowTheClock) {
    auto& rc = Sdk::Registry::LocalRemoteConfig();
    rc.SetServerValues({{"open_ad_on_off", "true"}});
    std::vector<std::pair<std::string, int>> steps;
    int now = 0;
    FrameAt(now);
    rc.FetchAsync(std::chrono::seconds(0)).ContinueWithOnMainThread([&](const Sdk::Analytics::FetchStatus&) {
        steps.push_back({"fetched", now});
        rc.ActivateAsync().ContinueWithOnMainThread([&](const bool&) {
            steps.push_back({"activated", now});
        });
    });
    for (; now <= 1000; now += kStepMs) FrameAt(now);
    std::vector<std::pair<std::string, int>> expected{{"fetched", 800}, {"activated", 850}};
    EXPECT_EQ(steps, expected) << "a fetch takes 800 ms and activation 50 ms of the clock";
    EXPECT_EQ(rc.GetValue("open_ad_on_off").text, "true");

    // The overlay's countdown reads the same clock.
    Sdk::AdOverlay::SetAutoClose(false);
    LocalMediationSdk& sdk = Sdk::Registry::LocalMediationSdk();
    sdk.Scripts().ScriptLoads("unit", {Sdk::LoadScript::Filled(0)});
    sdk.LoadRewardedAd("unit");
    RunTo(1100);
    ASSERT_TRUE(sdk.IsRewardedAdReady("unit"));
    sdk.ShowRewardedAd("unit", "HintButton");
    RunTo(1250);
    ASSERT_TRUE(Sdk::AdOverlay::Current());
    EXPECT_DOUBLE_EQ(Sdk::AdOverlay::Current()->countdownSeconds, 5.0);
    RunTo(3250);
    EXPECT_DOUBLE_EQ(Sdk::AdOverlay::Current()->countdownSeconds, 3.0);
    Sdk::AdOverlay::Close();
}

}  // namespace
