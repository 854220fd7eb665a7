#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/AdPause.h"
#include "engine/backend/Input.h"
#include "engine/backend/raster/OffscreenRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/boxes/ScreenManager.h"
#include "gameplay/controllers/GameController.h"
#include "gameplay/effects/Eraser.h"
#include "screens/play/GameplayBox.h"
#include "sdk/Registry.h"
#include "sdk/adkit/LocalAdKit.h"
#include "sdk/core/AdOverlay.h"
#include "sdk/core/AdOverlayView.h"
#include "services/ads/AdManager.h"
#include "tests/support/PlaySceneFixture.h"

namespace {

using Engine::PointerPhase;
using Engine::Vector2;
using Ostrel::OEnum::GamePhase;

// Every focus and pause hook the application sends, in order: +1 gained or resumed, -1 lost or
// paused.
struct Hooks : Engine::Behaviour {
    std::vector<int> focus, pause;
    void OnApplicationFocus(bool focused) override { focus.push_back(focused ? 1 : -1); }
    void OnApplicationPause(bool paused) override { pause.push_back(paused ? -1 : 1); }
};

class AdPauseScenarioTest : public Testing::PlaySceneFixture {
protected:
    static constexpr int kWidth = 540, kHeight = 960;

    void SetUp() override {
        PlaySceneFixture::SetUp();
        Engine::Screen::SetSize(kWidth, kHeight);
        Engine::Canvas::SetScreenSize(kWidth, kHeight);
        Sdk::AdOverlay::Reset();
        Sdk::Settings settings;
        settings.ads = Sdk::AdsMode::Fill;
        settings.autoCloseAds = false;  // as in the window: the player closes the ad
        settings.delayScale = 0.05;
        Sdk::Registry::Configure(settings);
        // As the app sets it up.
        Engine::GameObject* overlay = Engine::GameObject::Create("Ad overlay");
        Engine::Object::DontDestroyOnLoad(overlay);
        view = overlay->AddComponent<Sdk::AdOverlayView>();
        overlay->AddComponent<Ostrel::App::AdPause>();
        hooks = overlay->AddComponent<Hooks>();
    }
    void TearDown() override {
        Sdk::AdOverlay::Reset();
        PlaySceneFixture::TearDown();
    }

    // Steps frames until `done` or three seconds of real time: the stand-ins answer in real time.
    template <typename F>
    bool Pump(F done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    static Vector2 Centre(Engine::Transform* t) {
        Engine::Canvas::UpdateAllLayouts();
        Engine::Vector3 c[4];
        static_cast<Engine::RectTransform*>(t)->GetWorldCorners(c);
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    static void Click(Vector2 at) {
        Engine::Input::QueuePointer(0, at, PointerPhase::Down);
        Engine::FrameLoop::Run(1, kDelta);
        Engine::Input::QueuePointer(0, at, PointerPhase::Up);
        Engine::FrameLoop::Run(1, kDelta);
    }
    bool AdUp() const { return view->FullScreenPanel()->activeSelf(); }

    Sdk::AdOverlayView* view = nullptr;
    Hooks* hooks = nullptr;
};

// A rewarded skip watched through the overlay: while the ad is up the game is in the background
// (focus lost, paused) and its time stands still, so the skip's wipe, set going by the reward,
// plays only once the player has closed the ad; the banner stays under the ad meanwhile.
TEST_F(AdPauseScenarioTest, RewardedSkip_GameStandsStillBehindTheAdAndWipesAfterIt) {
    ASSERT_NE(LoadScene<Ostrel::Manager::GameController>(3), nullptr);
    ASSERT_TRUE(Pump([] { return Tavoro::AdManager::Instance()->IsRewardedReady(); }));
    Sdk::AdOverlay::SetStrip("banner", {"test", Sdk::AdKind::Banner, "banner-unit", "bottom", false});
    // The notification permission request at the scene's start takes focus and gives it back;
    // only the ad's own hooks count here.
    Frames(30);
    hooks->focus.clear();
    hooks->pause.clear();
    auto* hud = Vantix::ScreenManager::GetScreen<Ostrel::Box::GameplayBox>();
    Click(Centre(hud->NormalContent->transform()->Find("SkipButton")));
    ASSERT_TRUE(Pump([&] { return AdUp(); }));
    Frames(1);
    EXPECT_EQ(hooks->focus, std::vector<int>{-1});
    EXPECT_EQ(hooks->pause, std::vector<int>{-1});

    const float shown = Now();
    ASSERT_TRUE(Pump([&] { return c->gamePhase == GamePhase::Skip; })) << "the reward comes during the ad";
    ASSERT_TRUE(AdUp());
    Ostrel::Manager::Eraser* eraser = Ostrel::Manager::Eraser::Instance();
    ASSERT_NE(eraser, nullptr);
    const Engine::Vector3 wipeAt = eraser->eraser->position();
    Frames(30);
    EXPECT_EQ(Now(), shown) << "game time stands still behind the ad";
    EXPECT_EQ(eraser->eraser->position(), wipeAt) << "the wipe waits for the player";

    // The ad covers the banner: its dark backdrop, not the banner's blue, at the bottom edge.
    Engine::OffscreenRenderer off(kWidth, kHeight);
    ASSERT_TRUE(off.ok());
    off.RenderWorld();
    const Engine::Color32 bottom = off.GetPixel(kWidth / 2, kHeight - 10);
    EXPECT_LT(bottom.b, 60) << "the banner is drawn over the ad";

    ASSERT_TRUE(Pump([&] { return view->Countdown()->text().find("Reward earned") != std::string::npos; }));
    Click(Centre(view->CloseButton()->transform()));
    ASSERT_TRUE(Pump([&] { return !AdUp(); }));
    Frames(2);
    EXPECT_EQ(hooks->focus, (std::vector<int>{-1, 1}));
    EXPECT_EQ(hooks->pause, (std::vector<int>{-1, 1}));
    EXPECT_GT(Now(), shown);
    Frames(20);
    EXPECT_NE(eraser->eraser->position(), wipeAt) << "the wipe plays once the ad has closed";
    EXPECT_GT(RunUntil([&] { return c->curLevel == 1 && c->gamePhase == GamePhase::Prepare; }, 4.0f), 0);
    // The ad was the app's own: to the ad kit the app never left the foreground, so no app-open
    // ad follows the one just closed.
    Sdk::Registry::WaitIdle(std::chrono::seconds(2));
    EXPECT_TRUE(Sdk::Registry::LocalAdKit().journal().Entries("AppStateChanged").empty());
}

}  // namespace
