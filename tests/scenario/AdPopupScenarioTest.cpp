/*
 * Asks for a rewarded interstitial in the running classic scene when no ad is ready, and follows
 * the popup that answers: a notice when offline, a waiting popup followed by the ad when ads are
 * slow. Start sets up network, ad services and overlay before it loads the scene, so each test
 * calls it first. Two clocks matter here: Seconds and RunUntil step game time, while PumpUntil
 * also lets real time pass for the ad services, which answer on their own threads.
 */
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/Input.h"
#include "engine/backend/raster/OffscreenRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "framework/popups/NoticePopup.h"
#include "framework/popups/UIManager.h"
#include "gameplay/controllers/GameController.h"
#include "sdk/Registry.h"
#include "sdk/adkit/LocalAdKit.h"
#include "sdk/core/AdOverlay.h"
#include "sdk/core/AdOverlayView.h"
#include "sdk/core/Timing.h"
#include "services/ads/AdManager.h"
#include "services/ads/GoogleAdsMgr.h"
#include "services/ads/WaitingForGiftPopup.h"
#include "tests/support/PlaySceneFixture.h"
#include "tests/support/TempDir.h"

namespace {

// The classic scene as the game runs it with `--network offline` or `--ads slow`, asked for a
// rewarded interstitial: the notice dialog or the waiting popup on the template's popup stack.
class AdPopupScenarioTest : public Testing::PlaySceneFixture {
protected:
    // Holds the data folder for both the application and the ad services, so a run starts without
    // data saved by another.
    Testing::TempDir data;

    // The services are configured before the scene loads, because the ad manager's first requests
    // must already meet this network, ad mode and load script.
    void Start(const char* network, Sdk::AdsMode ads) {
        Engine::Application::Configure({data.Path(), network});
        Sdk::Timing::SetScale(0.05);
        Sdk::Settings services;
        services.dataDir = data.Path();
        services.ads = ads;
        // Delays shrink to a twentieth, so that a wait of 10 s takes half a second and fits
        // PumpUntil's limit.
        services.delayScale = 0.05;
        Sdk::Registry::Configure(services);
        Engine::GameObject::Create("Ad overlay")->AddComponent<Sdk::AdOverlayView>();
        // The start-up load of the rewarded interstitial fails; later loads answer as `ads` says.
        Sdk::Registry::LocalAdKit().Scripts().ScriptLoads("ostrel-kit-rewarded-interstitial",
                                                          {Sdk::LoadScript::Failed(0)});
        Tavoro::AdManager::Instance()->ShowBanner();
        ASSERT_NE(LoadScene<Ostrel::Manager::GameController>(3), nullptr);
        // Waits for the level to exist and the loading cover to go, up to 3 s of game time.
        RunUntil([&] { return c->currentLevel && !(c->fakeLoading && c->fakeLoading->activeSelf()); }, 3);
    }
    void TearDown() override {
        PlaySceneFixture::TearDown();
        // The application settings outlive the fixture, so they are put back here; otherwise later
        // tests would inherit this test's network and folder.
        Engine::Application::Configure({"", "auto"});
    }

    // The frame at both phone shapes, in the test temporary folder.
    void Shots(const std::string& name) {
        for (auto [w, h] : {std::pair{540, 960}, {540, 1170}}) {
            Engine::OffscreenRenderer off(w, h);
            off.RenderWorld();
            const std::string file =
                ::testing::TempDir() + name + "-" + std::to_string(w) + "x" + std::to_string(h) + ".png";
            EXPECT_TRUE(off.SavePng(file)) << file;
        }
    }
    // A press and release at the centre of `target`, through the input queue.
    void Tap(Engine::GameObject* target) {
        // Corners are read right after this, so pending layout changes must be applied first or
        // the tap could land where the button used to be.
        Engine::Canvas::UpdateAllLayouts();
        Engine::Vector3 corners[4];
        Engine::UI::Rect(target)->GetWorldCorners(corners);
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre.
        Engine::Vector2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        Engine::Input::QueuePointer(0, at, Engine::PointerPhase::Down);
        // Press and release get a frame each, so the interface sees them as two separate steps of
        // a click.
        Frames(1);
        Engine::Input::QueuePointer(0, at, Engine::PointerPhase::Up);
        Frames(1);
    }
    // Steps frames until `done` holds or two seconds of real time pass (the stand-ins answer on
    // their own threads).
    bool PumpUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < deadline) {
            Frames(1);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A last look after the deadline, in case the condition came true during the final sleep.
        return done();
    }
    // Gives null for a path that does not exist, so the caller can assert on it before use.
    static Engine::GameObject* Child(Engine::Component* root, const char* path) {
        Engine::Transform* t = root->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
};

TEST_F(AdPopupScenarioTest, Offline_TheNoticeOpensAndItsButtonClosesItAndRunsTheCallback) {
    Start("offline", Sdk::AdsMode::Fill);
    int completes = 0, callbacks = 0;
    Tavoro::AdManager::Instance()->ShowRewardedInterstitialAd(
        "Test", [&](bool) { ++completes; }, [&] { ++callbacks; });
    RunUntil([] { return UIManager::Instance()->GetScreen<NoticePopup>() != nullptr; }, 1);
    auto* notice = UIManager::Instance()->GetScreen<NoticePopup>();
    ASSERT_NE(notice, nullptr);
    // Gives the notice time to finish opening before it is read, pictured and tapped.
    Seconds(0.5f);
    EXPECT_EQ(notice->titleText->text(), "NOTIFY");
    EXPECT_EQ(notice->messageText->text(), "Cannot connect to network. Try again latter!");
    EXPECT_EQ(UIManager::Instance()->TopPopup(), notice);
    Shots("popup-notice");

    Engine::GameObject* ok = Child(notice, "Main/OkButton");
    ASSERT_NE(ok, nullptr);
    Tap(ok);
    Seconds(0.5f);
    // Offline, closing the notice runs only the third argument; the completion callback stays
    // silent because no ad was shown.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(notice->gameObject()->activeSelf());
    EXPECT_EQ(UIManager::Instance()->TopPopup(), nullptr);
    // Holds if there is no GoogleAdsMgr at all, or if there is one and it is not showing an ad.
    EXPECT_FALSE(Engine::World::Get().FindObjectOfType<GoogleAdsMgr>() &&
                 Engine::World::Get().FindObjectOfType<GoogleAdsMgr>()->isShowingRewardedInterstitial);
}

TEST_F(AdPopupScenarioTest, SlowAds_TheWaitingPopupShowsThenTheAd) {
    Start("online", Sdk::AdsMode::Slow);
    GoogleAdsMgr* ads = GoogleAdsMgr::Instance();
    // Waits until the scripted failure of the start-up load has come and gone. A request still
    // open could otherwise be taken for the one made below.
    ASSERT_TRUE(PumpUntil([&] {
        return Sdk::Registry::LocalAdKit().journal().Count("LoadRewardedInterstitial") > 0 &&
               !ads->isRequestingRewardedInterstitial;
    }));
    std::vector<bool> completes;
    Tavoro::AdManager::Instance()->ShowRewardedInterstitialAd(
        "Test", [&](bool granted) { completes.push_back(granted); }, nullptr);
    Seconds(0.3f);
    auto* waiting = UIManager::Instance()->GetScreen<WaitingForGiftPopup>();
    ASSERT_NE(waiting, nullptr);
    EXPECT_TRUE(waiting->gameObject()->activeSelf());
    EXPECT_EQ(waiting->titleText->text(), "Your gift is on its way");
    // The popup is up before the ad: nothing may be on the overlay yet.
    EXPECT_FALSE(Sdk::AdOverlay::Current().has_value());
    Shots("popup-waiting-for-gift");

    ASSERT_TRUE(PumpUntil([] { return Sdk::AdOverlay::Current().has_value(); }));
    // Lets the popup react to the ad's arrival; it must be hidden while the ad shows.
    Frames(2);
    EXPECT_FALSE(waiting->gameObject()->activeSelf());
    Shots("popup-waiting-then-ad");
    // Nothing is tapped, so the ad has to end by itself. Both conditions are needed, as the reward
    // may arrive while the ad is still up.
    ASSERT_TRUE(PumpUntil([&] { return !completes.empty() && !Sdk::AdOverlay::Current().has_value(); }));
    // One entry, true: the callback ran once and the reward was granted.
    EXPECT_EQ(completes, std::vector<bool>{true});
}

}  // namespace
