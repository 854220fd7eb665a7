#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "sdk/Registry.h"
#include "sdk/core/AdOverlay.h"
#include "sdk/core/AdOverlayView.h"
#include "services/ads/AdManager.h"
#include "tests/sdk/SdkFixture.h"

namespace {

// A player taps the skip button, watches the rewarded ad through its countdown on the overlay,
// and closes it: the level is skipped once, after the reward, and the game hears of it on the
// main thread.
class RewardedAdScenarioTest : public Testing::SdkFixture {};

TEST_F(RewardedAdScenarioTest, SkipButton_WatchedToTheRewardThroughTheFacade) {
    Sdk::Settings settings;
    settings.ads = Sdk::AdsMode::Fill;
    settings.autoCloseAds = false;  // as in the window: the player closes the ad
    settings.delayScale = 0.05;
    Sdk::Registry::Configure(settings);
    Engine::GameObject* overlayObject = Engine::GameObject::Create("Ad overlay");
    auto* overlay = overlayObject->AddComponent<Sdk::AdOverlayView>();

    Tavoro::AdManager& ads = *Tavoro::AdManager::Instance();
    ads.ShowBanner();
    ads.AsyncInit();
    ASSERT_TRUE(PumpUntil([&] { return ads.IsRewardedReady(); }));
    EXPECT_TRUE(overlay->BannerStrip()->activeSelf());

    int skips = 0, closes = 0;
    bool offMain = false;
    ads.ShowRewardedVideoAd(
        "SkipButton",
        [&](bool granted) {
            offMain |= !Engine::MainThread::IsMainThread();
            if (granted) ++skips;
        },
        [&] {
            offMain |= !Engine::MainThread::IsMainThread();
            ++closes;
        });

    ASSERT_TRUE(PumpUntil([&] { return overlay->FullScreenPanel()->activeSelf(); }));
    EXPECT_TRUE(ads.IsShowingRewared);
    EXPECT_NE(overlay->Countdown()->text().find("Reward in"), std::string::npos);
    EXPECT_EQ(skips, 0);

    ASSERT_TRUE(PumpUntil([&] { return skips > 0; }));
    Frames(1);
    EXPECT_NE(overlay->Countdown()->text().find("Reward earned"), std::string::npos);
    EXPECT_EQ(closes, 0);

    // The close button sits in the top right corner of the 1080x1920 screen.
    Engine::EventSystem::ProcessPointer(0, Engine::PointerPhase::Down, {970, 1810});
    Engine::EventSystem::ProcessPointer(0, Engine::PointerPhase::Up, {970, 1810});
    ASSERT_TRUE(PumpUntil([&] { return closes > 0; }));
    Settle();
    EXPECT_FALSE(overlay->FullScreenPanel()->activeSelf());
    EXPECT_FALSE(ads.IsShowingRewared);
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(offMain);
}

}  // namespace
