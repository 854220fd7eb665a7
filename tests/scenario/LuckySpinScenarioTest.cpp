#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "app/scenes/LobbyScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/popups/UIManager.h"
#include "sdk/Registry.h"
#include "sdk/core/AdOverlay.h"
#include "sdk/core/AdOverlayView.h"
#include "services/ads/AdManager.h"
#include "template/luckyspin/LuckySpinMgr.h"
#include "template/luckyspin/LuckySpinPopup.h"
#include "template/popups/ReceiveRewardPopup.h"
#include "template/records/config/GameConst.h"
#include "tests/support/PlaySceneFixture.h"

namespace {

using Engine::DateTime;

class LuckySpinScenarioTest : public Testing::PlaySceneFixture {
protected:
    // Frames, with the ad stand-in's threads given real time, until `done` holds.
    template <typename F>
    bool Pump(F done) {
        // The limit is real time, because the engine's clock is fixed in this test and the ad
        // threads do not follow frames.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more, so a condition met in the last pass still counts when the deadline has
        // gone by.
        return done();
    }
};

// Over the lobby, with today's free spin taken: the ad button turns yellow once a rewarded ad is
// there, and a tap on it plays the ad, which covers the wheel, and whose reward spins the wheel
// and counts the ad spin.
TEST_F(LuckySpinScenarioTest, AdSpin_TheRewardedAdPaysForASpinThatIsCounted) {
    Sdk::Settings settings;
    settings.ads = Sdk::AdsMode::Fill;
    settings.delayScale = 0.05;
    Sdk::Registry::Configure(settings);
    // Evening of the day whose free spin is set at 9:00 below. A fixed clock keeps both on one
    // date, whatever day the test runs.
    Engine::Clock::SetFixed(DateTime::FromParts(2026, 3, 11, 19, 30), 120);
    Ostrel::App::SceneTable::Register();
    Engine::SceneManager::LoadScene(Ostrel::App::LobbyScene::kBuildIndex);
    Seconds(0.3f);
    auto* overlay = Engine::GameObject::Create("Ad overlay")->AddComponent<Sdk::AdOverlayView>();
    // Set before the popup opens, so the wheel comes up with the free spin used and no ad spins
    // counted.
    LuckySpinMgr::Instance()->data = {DateTime::FromParts(2026, 3, 11, 9, 0).Ticks(), 0};

    UIManager::Instance()->ShowPopup(GameConst::Popup::LUCKY_SPIN);
    Seconds(1.2f);
    auto* wheel = UIManager::Instance()->GetScreen<LuckySpinPopup>();
    ASSERT_NE(wheel, nullptr);
    auto picture = [](Vantix::Tools::UI::SimpleButton* b) {
        return dynamic_cast<Engine::Image*>(b->targetGraphic.Get())->sprite;
    };
    EXPECT_FALSE(wheel->spinButton->interactable);
    ASSERT_TRUE(Pump([&] { return picture(wheel->adButton.Get()) == wheel->yellowSprite; }));
    EXPECT_TRUE(Tavoro::AdManager::Instance()->IsRewardedReady());

    ASSERT_TRUE(Tap(wheel->adButton->transform()));
    ASSERT_TRUE(Pump([] { return Sdk::AdOverlay::Current().has_value(); }));
    // Gives the overlay view a frame to put up the ad that has just become current, before the
    // reach checks.
    Frames(1);
    Engine::Vector2 at;
    EXPECT_TRUE(Reachable(overlay->CloseButton()->transform(), at));
    EXPECT_FALSE(Reachable(wheel->closeButton->transform(), at));
    ASSERT_TRUE(Pump([&] { return LuckySpinMgr::Instance()->Data().numAdSpin == 1; }));
    // The count is blank while the wheel turns and comes back when the spin is over.
    EXPECT_EQ(wheel->adSpinCountText->text(), "");
    EXPECT_NE(wheel->rollState, RollState::STOP);
    // The gift is already settled while the wheel still rolls; it is kept here to compare with
    // what the reward popup shows.
    const int gift = LuckySpinMgr::Instance()->giftId;
    // Read back from storage during the roll: the spin is saved when it starts, not when the
    // reward appears.
    auto stored = JsonRecord::Load<LuckySpinData>(GameConst::LUCKY_SPIN_DATA);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->numAdSpin, 1);

    ASSERT_GT(RunUntil(
                  [] {
                      auto* reward = UIManager::Instance()->GetScreen<ReceiveRewardPopup>();
                      return reward && UIManager::Instance()->TopPopup() == reward;
                  },
                  8.0f),
              0);
    EXPECT_EQ(UIManager::Instance()->GetScreen<ReceiveRewardPopup>()->dataList,
              LuckySpinMgr::GiftItems(gift));
    EXPECT_EQ(LuckySpinMgr::Instance()->Data().numAdSpin, 1);
    // One of three ad spins is used, so 3 - 1 = 2 are left.
    EXPECT_EQ(wheel->adSpinCountText->text(), "2 / 3");
}

}  // namespace
