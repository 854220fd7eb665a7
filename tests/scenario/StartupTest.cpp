#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Loading.h"
#include "app/SceneTable.h"
#include "app/TutorialAutoplay.h"
#include "app/scenes/LobbyScene.h"
#include "app/scenes/StartupScenes.h"
#include "engine/backend/Input.h"
#include "engine/backend/raster/OffscreenRenderer.h"
#include "engine/base/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/boxes/ScreenManager.h"
#include "framework/popups/UIManager.h"
#include "gameplay/controllers/GameController.h"
#include "gameplay/controllers/TutorialController.h"
#include "gameplay/data/DataManager.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/TutorialLevel.h"
#include "screens/loading/LoadingBox.h"
#include "sdk/Registry.h"
#include "services/ads/AdManager.h"
#include "template/popups/PopupSetting.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldFixture.h"

namespace {

using Engine::SceneManager;
using Engine::Time;

bool Loaded(int index) {
    Engine::Scene* scene = SceneManager::GetSceneByBuildIndex(index);
    return scene && scene->isLoaded;
}

bool BannerAsked() {
    return Tavoro::AdManager::HasInstance() && !Tavoro::AdManager::Instance()->isFirstTimeShowBanner();
}

// The app's start on the headless clock, from a fresh data folder: the scene table, scene 0 and
// the service stand-ins as the app sets them up.
class StartupTest : public Testing::WorldFixture {
protected:
    Testing::TempDir data;

    void Launch(bool withGameScenes = true) {
        Engine::World::Reset();
        // Online, so the connectivity watcher of the loading scene leaves the start-up alone.
        Engine::Application::Configure({data.Path(), "online"});
        Sdk::Settings services;
        services.dataDir = data.Path();
        services.delayScale = 0.05;
        Sdk::Registry::Configure(services);
        if (withGameScenes) {
            Ostrel::App::SceneTable::Register();
        } else {
            SceneManager::RegisterScene(0, "Idle", &Ostrel::App::StartupScenes::BuildIdle);
            SceneManager::RegisterScene(1, "Loading", &Ostrel::App::StartupScenes::BuildLoading);
        }
        SceneManager::LoadScene(0);
    }

    void TearDown() override {
        Sdk::Registry::Shutdown();
        WorldFixture::TearDown();
        Engine::Debug::CloseLogFile();
    }

    // The frame as the player sees it, in the test temporary folder.
    // One renderer for every shot: textures drawn once are kept for the renderer that made them.
    void Shot(const std::string& name) {
        off_->RenderWorld();
        EXPECT_TRUE(off_->SavePng(::testing::TempDir() + name)) << name;
    }
    std::unique_ptr<Engine::OffscreenRenderer> off_;

    // Steps until `done` or `seconds` of game time pass.
    bool Until(const std::function<bool()>& done, float seconds = 10) {
        const float end = Time::CurrentTime() + seconds;
        while (!done() && Time::CurrentTime() < end) Frames(1);
        return done();
    }
};

TEST_F(StartupTest, Timeline_DotsBarCapGameSceneAtThreeSecondsBannerAfterBothUnloads) {
    Launch();
    Loading* loading = nullptr;
    ASSERT_TRUE(
        Until([&] { return (loading = Engine::World::Get().FindObjectOfType<Loading>()) != nullptr; }));
    const float shown = Time::CurrentTime();

    std::vector<std::pair<float, std::string>> texts;
    float barBeforeLoad = 0, loadStart = -1;
    bool bannerWhileStartupScenes = false;
    Engine::Ref<Loading> ref = loading;
    while (!BannerAsked() && Time::CurrentTime() < 10) {
        Frames(1);
        if (Loading* l = ref.Get()) {
            std::string text = l->loadingText->text();
            if (texts.empty() || texts.back().second != text)
                texts.emplace_back(Time::CurrentTime() - shown, text);
            if (!l->isLoadingFinished)
                barBeforeLoad = std::max(barBeforeLoad, l->progressImage->fillAmount());
            if (l->isLoadingFinished && loadStart < 0) loadStart = Time::CurrentTime();
        }
        if (BannerAsked() && (Loaded(0) || Loaded(1))) bannerWhileStartupScenes = true;
    }

    // "Loading" then one, two, three and no dots, a step every 0.5 s from the start.
    const std::vector<std::string> cycle = {"Loading.", "Loading..", "Loading...", "Loading"};
    ASSERT_GE(texts.size(), 5u);
    for (size_t i = 1; i < 5; ++i) {
        EXPECT_EQ(texts[i].second, cycle[(i - 1) % 4]) << i;
        EXPECT_NEAR(texts[i].first, 0.5f * static_cast<float>(i), 2 * kDelta) << i;
    }
    // The creeping bar waits at 4 x 0.9 / 7; one frame's growth may pass it.
    EXPECT_LE(barBeforeLoad, 4 * 0.9f / 7 + kDelta / 3 + 1e-4f);
    EXPECT_GT(barBeforeLoad, 3 * 0.9f / 7);
    // 0.5 + 0.5 + 0.5 + 0.5 + 1.0 s of fixed waits from the first scene's start.
    EXPECT_NEAR(loadStart, 3.0f, 4 * kDelta);
    EXPECT_TRUE(BannerAsked());
    EXPECT_FALSE(bannerWhileStartupScenes);
    EXPECT_FALSE(Loaded(0));
    EXPECT_FALSE(Loaded(1));
    EXPECT_TRUE(Loaded(2));  // a fresh install opens on the tutorial
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(StartupTest, MissingGameScene_StillLeavesTheLoadingScreenAndAsksForTheBanner) {
    Engine::LogCapture log;
    Launch(false);
    ASSERT_TRUE(Until(BannerAsked));
    EXPECT_FALSE(Loaded(0));
    EXPECT_FALSE(Loaded(1));
    EXPECT_EQ(log.Count("Loading: scene 2 is not in the build settings"), 1);
}

// Launch, the tutorial won through pointer events, its button, the loading screen and the
// classic scene; the next launch goes straight to the classic scene.
TEST_F(StartupTest, FreshInstall_TutorialIntoClassicThenStraightToClassic) {
    off_ = std::make_unique<Engine::OffscreenRenderer>(Engine::Screen::Width(), Engine::Screen::Height());
    Launch();
    Engine::Input::Install();
    ASSERT_TRUE(Until([] { return Ostrel::Manager::TutorialController::Instance() != nullptr; }));
    ASSERT_TRUE(Until([] {
        auto* c = Ostrel::Manager::TutorialController::Instance();
        return c->tutorialLevel->OpeningEnded() && Time::CurrentTime() > 4.5f;
    }));
    Shot("startup-tutorial-before-win.png");
    ASSERT_TRUE(Ostrel::App::TutorialAutoplay::Win(kDelta));
    Until([] { return false; }, 0.6f);
    Shot("startup-tutorial-after-win.png");
    ASSERT_TRUE(Ostrel::App::TutorialAutoplay::PressButton(kDelta));
    EXPECT_TRUE(Ostrel::Manager::DataManager::Get_PlayTutorialYet());

    Ostrel::Box::LoadingBox* box = Vantix::ScreenManager::GetScreen<Ostrel::Box::LoadingBox>();
    ASSERT_NE(box, nullptr);
    const float pressed = Time::CurrentTime();
    ASSERT_TRUE(Until([] { return Loaded(3); }));
    // The bar takes its 1 s to 0.9, then 0.3 s more, and the scene switches 0.5 s after that.
    EXPECT_GE(Time::CurrentTime() - pressed, 1.5f - kDelta);
    EXPECT_FALSE(Loaded(2));

    // The level on screen within 0.2 s and 3 frames of the scene being ready.
    const float ready = Time::CurrentTime();
    auto levelShown = [] {
        auto* c = Ostrel::Manager::GameController::Instance();
        return c && c->currentLevel && !(c->fakeLoading && c->fakeLoading->activeSelf());
    };
    ASSERT_TRUE(Until(levelShown, 2));
    EXPECT_LE(Time::CurrentTime() - ready, 0.2f + 3 * kDelta);
    Until([] { return false; }, 0.5f);
    Shot("startup-first-classic-level.png");

    Engine::PlayerPrefs::Flush();
    Sdk::Registry::Shutdown();
    Launch();
    bool tutorialSeen = false;
    ASSERT_TRUE(Until([&] {
        tutorialSeen |= Loaded(2);
        return Loaded(3) && !Loaded(1);
    }));
    EXPECT_FALSE(tutorialSeen);
}

// --challenge on a fresh install: the tutorial comes first, and its button leads to the challenge.
TEST_F(StartupTest, FreshInstall_WithChallengeTheTutorialLeadsToTheChallenge) {
    Launch();
    Loading::SetGameScene(Loading::kChallengeScene);
    Engine::Input::Install();
    ASSERT_TRUE(Until([] { return Ostrel::Manager::TutorialController::Instance() != nullptr; }));
    ASSERT_TRUE(Ostrel::App::TutorialAutoplay::Win(kDelta));
    ASSERT_TRUE(Ostrel::App::TutorialAutoplay::PressButton(kDelta));
    ASSERT_TRUE(Until([] { return Loaded(Loading::kChallengeScene); }));
    EXPECT_FALSE(Loaded(3));
}

// --scene on a fresh install lands there at once: the tutorial is not shown and stays unplayed.
TEST_F(StartupTest, FreshInstall_WithSceneTheStartUpGoesStraightThere) {
    Launch();
    Loading::SetStartScene(Loading::kChallengeScene);
    bool tutorialSeen = false;
    ASSERT_TRUE(Until([&] {
        tutorialSeen |= Loaded(Loading::kTutorialScene);
        return Loaded(Loading::kChallengeScene) && !Loaded(1) && !Loaded(0);
    }));
    EXPECT_FALSE(tutorialSeen);
    EXPECT_FALSE(Ostrel::Manager::DataManager::Get_PlayTutorialYet());
}

// --popup: once the start scene is up the popup stack shows the path's popup over it, placed
// on the scene's canvas; an unknown path is the stack's own line and the scene goes on.
TEST_F(StartupTest, StartPopup_ShownOverTheStartSceneAndAnUnknownPathIsOneLine) {
    struct Case {
        const char* path;
        bool shown;
    } cases[] = {{"Prefabs/PopupSetting/PopupSetting", true}, {"Prefabs/No/SuchPopup", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Engine::LogCapture log;
        Launch();
        Loading::SetStartScene(Ostrel::App::LobbyScene::kBuildIndex);
        Loading::SetStartPopup(c.path);
        ASSERT_TRUE(Until([] { return BannerAsked() && Loaded(Ostrel::App::LobbyScene::kBuildIndex); }));
        Frames(30);
        auto* popup = UIManager::Instance()->GetScreen<Pindle::PopupSetting>();
        EXPECT_EQ(UIManager::Instance()->TopPopup() != nullptr, c.shown);
        EXPECT_EQ(popup != nullptr, c.shown);
        EXPECT_EQ(log.Count("UIManager - ShowPopup - obj null"), c.shown ? 0 : 1);
        if (popup) {
            // The card sits in the middle of the screen, not in a corner of the scene's canvas.
            Engine::Canvas::UpdateAllLayouts();
            Engine::Vector3 corners[4];
            static_cast<Engine::RectTransform*>(popup->gMain->transform())->GetWorldCorners(corners);
            EXPECT_NEAR((corners[0].x + corners[2].x) / 2, Engine::Screen::Width() / 2.0f, 1.0f);
            EXPECT_NEAR((corners[0].y + corners[2].y) / 2, Engine::Screen::Height() / 2.0f, 1.0f);
        }
        Sdk::Registry::Shutdown();
    }
}

}  // namespace
