/*
 * Drives the developer tools in real scenes: the overlay, the hand pointer, the screenshot key,
 * the level jump row and the cheat popup. Each test that wants the tools turns the static DevTools
 * switch on before it loads a scene, and TearDown turns it off again, so the last test can check a
 * scene without them. Buttons are pressed by queueing pointer events at their computed centres,
 * which sends the press along the same input path as a touch. The effects are then read from the
 * stored levels, the controllers and the labels.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/scenes/ChallengeScene.h"
#include "app/scenes/ClassicScene.h"
#include "app/scenes/LobbyScene.h"
#include "engine/backend/Input.h"
#include "engine/backend/raster/OffscreenRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "engine/render/Sprite.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/boxes/ScreenManager.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/popups/UIManager.h"
#include "gameplay/controllers/ChallengeController.h"
#include "gameplay/controllers/GameController.h"
#include "gameplay/controllers/TutorialController.h"
#include "gameplay/data/DataManager.h"
#include "screens/play/GameplayBox.h"
#include "sdk/Registry.h"
#include "services/bridge/Bridge.h"
#include "template/devtools/CheatPopup.h"
#include "template/devtools/DebugCanvas.h"
#include "template/devtools/DevTools.h"
#include "template/devtools/HandPointer.h"
#include "template/devtools/TakeScreenshot.h"
#include "template/lobby/LevelItemList.h"
#include "template/lobby/MainMenu.h"
#include "template/lobby/TopBar.h"
#include "tests/support/PlaySceneFixture.h"
#include "tests/support/TempDir.h"

namespace {

using Engine::PointerPhase;
using Engine::Vector2;
using Ostrel::Manager::DataManager;
using Ostrel::Manager::GameController;

class DevToolsScenarioTest : public Testing::PlaySceneFixture {
protected:
    // The switch is static and would outlast the fixture; left on, it would break the test that
    // expects no tools.
    void TearDown() override {
        DevTools::SetEnabled(false);
        PlaySceneFixture::TearDown();
    }
    // Averages two opposite corners, so (100, 200) and (300, 260) give (200, 230). Layouts are
    // updated first because the corners of a freshly built screen may not be placed yet. The
    // transform must be a RectTransform, since the cast is unchecked, and the result is used
    // directly as a pointer position.
    static Vector2 Centre(Engine::Transform* t) {
        Engine::Canvas::UpdateAllLayouts();
        Engine::Vector3 corners[4];
        static_cast<Engine::RectTransform*>(t)->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    // A press and release through the input queue, wherever the hand pointer's catcher is.
    void Press(Vector2 at) {
        // Down and up are queued on separate frames, so the button sees a held pointer before the
        // release.
        Engine::Input::QueuePointer(0, at, PointerPhase::Down);
        Frames(1);
        Engine::Input::QueuePointer(0, at, PointerPhase::Up);
        Frames(1);
    }
    static Engine::GameObject* Find(const char* name) { return Engine::GameObject::Find(name); }
    // Writes one picture per screen shape, for example devtools-classic.png and
    // devtools-classic-tall.png. A failed assertion here ends only this helper, and the calling
    // test goes on.
    void Shot(const std::string& name) {
        for (auto [w, h, suffix] : {std::tuple{540, 960, ""}, std::tuple{540, 1170, "-tall"}}) {
            Engine::OffscreenRenderer off(w, h);
            ASSERT_TRUE(off.ok());
            off.RenderWorld();
            off.SavePng(::testing::TempDir() + name + suffix + ".png");
        }
    }
};

// With the switch on, the classic scene carries the tools; the next-level button, pressed through
// the hand pointer's catcher, builds and stores level 2, and a stroke under the hand still wins.
TEST_F(DevToolsScenarioTest, DevTools_NextLevelThroughTheHandAndDrawingUnderIt) {
    // Decoding is turned on in the two tests that save pictures; the others check only objects and
    // values.
    Engine::Sprite::SetDecodeOnLoad(true);
    DevTools::SetEnabled(true);
    GameController* controller = LoadScene<GameController>(Ostrel::App::ClassicScene::kBuildIndex);
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(DebugCanvas::Instance(), nullptr);
    EXPECT_TRUE(DebugCanvas::Instance()->gameObject()->activeSelf()) << "the switch shows the overlay";
    ASSERT_NE(Engine::World::Get().FindObjectOfType<HandPointer>(), nullptr);
    ASSERT_NE(Engine::World::Get().FindObjectOfType<TakeScreenshot>(), nullptr);
    Engine::GameObject* next = nullptr;
    // The condition also stores what it finds, so on a timeout next stays null and the assertion
    // below reports it.
    RunUntil([&] { return (next = Find("NextLevel")) != nullptr; }, 1.0f);
    ASSERT_NE(next, nullptr) << "the jump row is on the play screen";

    // These two lines fill the overlay for the picture; no check in this test reads them.
    DebugCanvas::Instance()->ShowDebugMessage("ShowDebugInGame OnShowRewardVideoAds true");
    DebugCanvas::Instance()->ShowDebugMessage("Bridge ShareFbScreenShot");
    Press(Centre(next->transform()));
    Frames(4);
    Shot("devtools-classic");
    // Levels are stored counting from zero, so one step from the first level stores 1 while the
    // HUD reads "Level 2".
    EXPECT_EQ(DataManager::Get_CurrentLevel(), 1);
    EXPECT_EQ(controller->curLevel, 1);
    auto* hud = Vantix::ScreenManager::GetScreen<Ostrel::Box::GameplayBox>();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->levelText->text(), "Level 2");

    // A stroke passes under the hand to the draw field: the level is won.
    RunUntil([&] { return level() && level()->OpeningEnded() && !Blocked(); }, 2.0f);
    // The path is taken only after the jump has rebuilt the level and its opening has ended, so it
    // belongs to the new figure and not to the one that was replaced.
    const auto path = Path();
    Draw(path);
    Lift(path.back());
    RunUntil([&] { return controller->gamePhase == Ostrel::OEnum::GamePhase::Endgame; }, 1.0f);
    EXPECT_EQ(controller->gameResult, Ostrel::OEnum::GameResult::Win);
}

// The lobby with the switch on: the bridge carries the screenshot key, its in-game lines reach the
// overlay, and the cheat button opens the developer popup, which applies a gold amount.
TEST_F(DevToolsScenarioTest, DevTools_LobbyBridgeOverlayAndCheatPopup) {
    Engine::Sprite::SetDecodeOnLoad(true);
    DevTools::SetEnabled(true);
    // This test loads by build index directly, so it registers the scene table itself before the
    // load.
    Ostrel::App::SceneTable::Register();
    Engine::SceneManager::LoadScene(Ostrel::App::LobbyScene::kBuildIndex);
    Seconds(0.5f);
    Bridge* bridge = Bridge::Instance();
    ASSERT_NE(bridge, nullptr);
    EXPECT_NE(bridge->ScreenShoter(), nullptr);
    // The exact text checked below depends on the order of these two calls, and on nothing else
    // having written to the overlay since the lobby loaded.
    bridge->InviteFb(nullptr);
    bridge->FollowFbPage(nullptr);
    ASSERT_NE(DebugCanvas::Instance(), nullptr);
    EXPECT_EQ(DebugCanvas::Instance()->debugText->text(), "InviteFb\nFollowFbPage");

    MainMenu* menu = Engine::World::Get().FindObjectOfType<MainMenu>();
    ASSERT_NE(menu, nullptr);
    RunUntil([&] { return menu->cheatButton->gameObject()->activeInHierarchy(); }, 3.0f);
    Seconds(1.0f);
    Press(Centre(menu->cheatButton->transform()));
    CheatPopup* popup = nullptr;
    RunUntil([&] { return (popup = UIManager::Instance()->GetScreen<CheatPopup>()) != nullptr; }, 1.0f);
    ASSERT_NE(popup, nullptr);
    Seconds(0.5f);
    // A valid gold amount goes in together with a level that is not a number, so the refusal can
    // come only from the level field.
    popup->goldInput->SetText("1234");
    popup->levelInput->SetText("x7");
    Press(Centre(popup->cheatButton->transform()));
    Frames(4);
    Shot("devtools-cheat");
    EXPECT_NE(popup->errorText->text().find("Level"), std::string::npos) << "the refused input is named";
    EXPECT_EQ(UIManager::Instance()->TopPopup(), popup) << "and the popup stays open";

    // Mended, applied: the lobby shows the new gold and level at once, the mascot on the new step.
    popup->levelInput->SetText("9");
    // Only the level was retyped. The gold field still holds 1234 from the refused attempt, and
    // the check of the top bar relies on that.
    Press(Centre(popup->cheatButton->transform()));
    Seconds(0.5f);
    EXPECT_NE(UIManager::Instance()->TopPopup(), popup);
    TopBar* bar = menu->topBar->GetComponent<TopBar>();
    ASSERT_NE(bar, nullptr);
    // The bar groups thousands with a dot, so 1234 reads "1.234". The level entered as 9 is the
    // stored index, which the menu shows one higher as "LEVEL 10".
    EXPECT_EQ(bar->goldText->text(), "1.234");
    EXPECT_EQ(menu->levelText->text(), "LEVEL 10");
    EXPECT_EQ(menu->levelItemListObj->CurrentLevel(), 9);
}

// The overlay hidden by its button stays hidden in the next scene; the challenge scene gets its own
// hand and its row, whose previous-level button jumps the challenge level.
TEST_F(DevToolsScenarioTest, DevTools_HiddenOverlayStaysHiddenAndTheChallengeRowJumpsChallengeLevels) {
    DevTools::SetEnabled(true);
    ASSERT_NE(LoadScene<GameController>(Ostrel::App::ClassicScene::kBuildIndex), nullptr);
    Frames(2);
    DebugCanvas* overlay = DebugCanvas::Instance();
    ASSERT_NE(overlay, nullptr);
    Engine::GameObject* hide = Find("HideButton");
    ASSERT_NE(hide, nullptr);
    Press(Centre(hide->transform()));
    EXPECT_FALSE(overlay->gameObject()->activeSelf()) << "hidden by its button, through the hand";

    // Stored before the scene loads so that the controller starts on index 3; one press of the
    // previous-level button must then leave 2 in both the store and the controller.
    DataManager::Set_ChallengeLevel(3);
    auto* challenge =
        LoadScene<Ostrel::Manager::ChallengeController>(Ostrel::App::ChallengeScene::kBuildIndex);
    ASSERT_NE(challenge, nullptr);
    Engine::GameObject* previous = nullptr;
    // Finding the button is not enough: the press also has to wait until nothing blocks the
    // screen.
    RunUntil([&] { return (previous = Find("PreviousLevel")) != nullptr && !Blocked(); }, 2.0f);
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(DebugCanvas::Instance(), overlay) << "one overlay for the run";
    EXPECT_FALSE(overlay->gameObject()->activeSelf()) << "and nothing shows it again";
    // Two scenes have been loaded with the switch on, yet one hand is left: unlike the overlay,
    // the hand does not carry over.
    EXPECT_EQ(Engine::World::Get().FindObjectsOfType<HandPointer>(true).size(), 1u);
    Press(Centre(previous->transform()));
    EXPECT_EQ(DataManager::Get_ChallengeLevel(), 2);
    EXPECT_EQ(challenge->curLevel, 2);
}

// Through the start-up's scenes, each loaded scene gets a key and a hand; once the start-up scenes
// are gone, the game scene keeps one of each.
TEST_F(DevToolsScenarioTest, DevTools_TheGameSceneKeepsItsKeyAfterTheStartUpScenesGo) {
    Testing::TempDir data;
    // Application and service settings are in place before scene 0 loads, so the start-up scenes
    // run with them from their first frame.
    Engine::Application::Configure({data.Path(), "online"});
    Sdk::Settings services;
    services.dataDir = data.Path();
    services.delayScale = 0.05;
    Sdk::Registry::Configure(services);
    DevTools::SetEnabled(true);
    Ostrel::App::SceneTable::Register();
    Engine::SceneManager::LoadScene(0);
    RunUntil(
        [] {
            // Both halves are needed. A single scene may still be the first start-up scene, and
            // the controller may exist while start-up scenes are loaded beside it.
            return Engine::SceneManager::sceneCount() == 1 && Ostrel::Manager::TutorialController::Instance();
        },
        10.0f);
    ASSERT_NE(Ostrel::Manager::TutorialController::Instance(), nullptr);
    Seconds(0.5f);
    auto keys = Engine::World::Get().FindObjectsOfType<TakeScreenshot>(true);
    ASSERT_EQ(keys.size(), 1u);
    // The count alone would also accept a key left over from a start-up scene; its scene must be
    // the active one.
    EXPECT_EQ(keys[0]->gameObject()->scene(), Engine::SceneManager::GetActiveScene());
    EXPECT_EQ(Engine::World::Get().FindObjectsOfType<HandPointer>(true).size(), 1u);
    // The configuration is static and names this test's own folder, so it is replaced before the
    // test ends.
    Engine::Application::Configure({"", "auto"});
}

TEST_F(DevToolsScenarioTest, WithoutTheSwitch_NoToolIsPlaced) {
    GameController* controller = LoadScene<GameController>(Ostrel::App::ClassicScene::kBuildIndex);
    ASSERT_NE(controller, nullptr);
    // A full second is as long as the first test allows for the jump row to appear, so a tool
    // placed late would be caught too.
    Seconds(1.0f);
    EXPECT_EQ(DebugCanvas::Instance(), nullptr);
    EXPECT_EQ(Engine::World::Get().FindObjectOfType<HandPointer>(true), nullptr);
    EXPECT_EQ(Engine::World::Get().FindObjectOfType<TakeScreenshot>(true), nullptr);
    EXPECT_EQ(Find("DevJumpRow"), nullptr);
}

}  // namespace
