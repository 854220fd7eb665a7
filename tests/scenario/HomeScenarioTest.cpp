/*
 * Walks the home screen and the screens around it by tapping buttons, and plays levels in between
 * to show that the game still takes input after each change. The tests share the fixture's
 * controller pointer c, which Ready and Win read; a test that crosses into another scene by
 * tapping must point c at the new controller itself. Ready tells when a level can be touched, Win
 * draws it to the end, and Shown tells which boxes are visible. Most steps are waits with a time
 * limit, because boxes open and close over several frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/EndScreenAnswers.h"
#include "engine/backend/raster/OffscreenRenderer.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "framework/boxes/ScreenManager.h"
#include "framework/buttons/SimpleButton.h"
#include "gameplay/controllers/ChallengeController.h"
#include "gameplay/controllers/GameController.h"
#include "gameplay/level/LevelInBox.h"
#include "screens/collection/CollectionIngameBox.h"
#include "screens/endlevel/LevelChestDisplay.h"
#include "screens/endlevel/LevelChestInfoHomeBox.h"
#include "screens/home/GuideBox.h"
#include "screens/home/HomeBox.h"
#include "screens/play/ChallengeBox.h"
#include "screens/play/GameplayBox.h"
#include "screens/popups/SettingBox.h"
#include "screens/shop/ShopBox.h"
#include "tests/support/PlaySceneFixture.h"

namespace {

using Engine::Vector2;
using Ostrel::Box::ChallengeBox;
using Ostrel::Box::GameplayBox;
using Ostrel::Box::GuideBox;
using Ostrel::Box::HomeBox;
using Ostrel::Manager::ChallengeController;
using Ostrel::Manager::GameController;
using Ostrel::OEnum::GamePhase;
using Ostrel::OEnum::GameResult;

class HomeScenarioTest : public Testing::PlaySceneFixture {
protected:
    void SetUp() override {
        PlaySceneFixture::SetUp();
        // Shot renders real pictures, so the sprites loaded by the tests need their pixels.
        Engine::Sprite::SetDecodeOnLoad(true);
    }
    // Returns null both for a box the manager does not have and for one that is inactive, itself
    // or through a parent, so a null result means "not visible" and not "never created".
    template <typename Box>
    static Box* Shown() {
        Box* box = Vantix::ScreenManager::GetScreen<Box>();
        return box && box->gameObject()->activeInHierarchy() ? box : nullptr;
    }
    // A null box gives a null part, so the result of Shown can be passed in without a check.
    static Engine::Transform* Part(Engine::Component* box, const char* path) {
        return box ? box->transform()->Find(path) : nullptr;
    }
    // Saves the same world at two heights, for example home-540x960.png and home-540x1170.png.
    void Shot(const std::string& name) {
        for (int height : {960, 1170}) {
            Engine::OffscreenRenderer off(540, height);
            ASSERT_TRUE(off.ok());
            off.RenderWorld();
            off.SavePng(::testing::TempDir() + name + "-540x" + std::to_string(height) + ".png");
        }
    }
    // Ready for a first touch on the scene's current level.
    bool Ready() {
        // Ready does more than look: each call hands one frame's time to PressReady, so it is
        // meant to be polled once per frame by RunUntil.
        Ostrel::App::EndScreenAnswers::PressReady(kFrame);
        // The null checks come before the reads that need them. A scale of exactly 1 rules out a
        // level still shrunk for home or growing back, and the edge count rules out one already
        // begun: a figure of five edges is ready only with five left.
        return c && c->gamePhase == GamePhase::Prepare && !Blocked() && level() && level()->OpeningEnded() &&
               level()->transform()->localScale().x == 1.0f &&
               level()->edgeCountLeft == static_cast<int>(level()->listEdges.size());
    }
    // Needs a level that is ready, since the path is read once and then drawn whole. The assertion
    // ends only this helper, so a failed win is recorded while the calling test goes on.
    void Win() {
        std::vector<Vector2> path = Path();
        Draw(path);
        Lift(path.back());
        ASSERT_GT(RunUntil([&] { return c->gamePhase == GamePhase::Endgame; }, 1.0f), 0);
        EXPECT_EQ(c->gameResult, GameResult::Win);
    }
};

// The whole round through the pointer: a classic level, Home, the home screen, Challenge, a
// challenge level, its home button, the classic scene opening on home, Play, a level played.
TEST_F(HomeScenarioTest, ClassicHomeChallengeAndBack_EveryStepThroughThePointer) {
    LoadScene<GameController>(3);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Shown<HomeBox>(), nullptr) << "a plain start opens on play";
    Win();
    // The level index is tested first, so Ready, and the presses it makes, are not reached until
    // the controller has moved on to index 1.
    ASSERT_GT(RunUntil([&] { return c->curLevel == 1 && Ready(); }, 10.0f), 0);

    ASSERT_TRUE(Tap(Part(Shown<GameplayBox>(), "NormalContent/BackButton")));
    // The phase changes with the tap itself, while the home box may take up to two seconds to
    // show.
    EXPECT_EQ(c->gamePhase, GamePhase::Home);
    HomeBox* home = nullptr;
    ASSERT_GT(RunUntil([&] { return (home = Shown<HomeBox>()) != nullptr; }, 2.0f), 0);
    EXPECT_EQ(Shown<GameplayBox>(), nullptr) << "play closes behind home";
    // The level moves and shrinks in a sequence; the position and scale below are its end values
    // and hold only once it has finished.
    RunUntil([] { return !GameController::Instance()->levelSeq.IsAlive(); }, 1.0f);
    EXPECT_FLOAT_EQ(level()->transform()->localPosition().y, 1.5f);
    EXPECT_FLOAT_EQ(level()->transform()->localScale().x, 0.7f);
    EXPECT_EQ(home->playButton->title->text(), "Level 2");
    Frames(30);
    Shot("home");

    ASSERT_TRUE(Tap(home->challengeButton->transform()));
    ASSERT_GT(RunUntil([] { return ChallengeController::Instance() != nullptr; }, 4.0f), 0);
    // The classic controller belonged to the scene just left, so c has to be replaced before Ready
    // or Win reads it.
    c = ChallengeController::Instance();
    ASSERT_GT(RunUntil([&] { return Ready(); }, 4.0f), 0);
    Win();
    // Challenge levels have a count of their own: this win takes it from 0 to 1, which home later
    // shows as "Level 2" on the challenge button.
    ASSERT_GT(RunUntil([&] { return c->curLevel == 1 && Ready(); }, 10.0f), 0);
    ASSERT_TRUE(Tap(Part(Shown<ChallengeBox>(), "NormalContent/BackButton")));

    ASSERT_GT(RunUntil([] { return GameController::Instance() && Shown<HomeBox>(); }, 5.0f), 0);
    // Back in the classic scene c changes again; the challenge controller it pointed to is gone,
    // as the check below confirms.
    c = GameController::Instance();
    EXPECT_EQ(Shown<GameplayBox>(), nullptr);
    EXPECT_EQ(ChallengeController::Instance(), nullptr);
    home = Shown<HomeBox>();
    EXPECT_EQ(home->challengeButton->title->text(), "<size=75>Challenge</size>\n<size=48>Level 2</size>");

    // Play: Prepare at once, the zoom back with the close's start, play and no home at its end.
    ASSERT_TRUE(Tap(home->playButton->transform()));
    EXPECT_EQ(c->gamePhase, GamePhase::Prepare);
    EXPECT_TRUE(GameController::Instance()->levelSeq.IsAlive()) << "the level grows back";
    EXPECT_NE(Shown<HomeBox>(), nullptr) << "home stays through its close animation";
    ASSERT_GT(RunUntil([] { return Shown<GameplayBox>() != nullptr; }, 1.0f), 0);
    EXPECT_EQ(Shown<HomeBox>(), nullptr) << "home goes when play comes";
    // Home had shrunk the level to 0.7, and Ready holds the next stroke back until it has grown to
    // full size.
    ASSERT_GT(RunUntil([&] { return Ready(); }, 3.0f), 0);
    Win();
}

// The chest information's Play over home is home's own Play.
TEST_F(HomeScenarioTest, ChestInfoPlayOverHome_LeavesHomeForAPlayableLevel) {
    LoadScene<GameController>(3);
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(Tap(Part(Shown<GameplayBox>(), "NormalContent/BackButton")));
    HomeBox* home = nullptr;
    ASSERT_GT(RunUntil([&] { return (home = Shown<HomeBox>()) != nullptr; }, 2.0f), 0);
    ASSERT_TRUE(Tap(home->levelChest->transform()));
    Ostrel::Box::LevelChestInfoHomeBox* info = nullptr;
    ASSERT_GT(RunUntil([&] { return (info = Shown<Ostrel::Box::LevelChestInfoHomeBox>()) != nullptr; }, 1.0f),
              0);
    ASSERT_TRUE(Tap(Part(info, "Card/PlayButton")));
    // The information box is gone as soon as the tap is done, whereas home is given up to two
    // seconds to close.
    EXPECT_EQ(Shown<Ostrel::Box::LevelChestInfoHomeBox>(), nullptr);
    EXPECT_EQ(c->gamePhase, GamePhase::Prepare);
    // Waiting for both matters: the phase is already Prepare while home may still cover the level.
    ASSERT_GT(RunUntil([&] { return Shown<HomeBox>() == nullptr && Ready(); }, 2.0f), 0);
    EXPECT_NE(Shown<GameplayBox>(), nullptr);
    Win();
}

// Home's shop and collection buttons open the shop and the collection viewer over it.
TEST_F(HomeScenarioTest, HomeShopAndCollectionButtons_OpenTheirScreens) {
    LoadScene<GameController>(3);
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(Tap(Part(Shown<GameplayBox>(), "NormalContent/BackButton")));
    HomeBox* home = nullptr;
    ASSERT_GT(RunUntil([&] { return (home = Shown<HomeBox>()) != nullptr; }, 2.0f), 0);
    Frames(30);
    ASSERT_TRUE(Tap(Part(home, "Content/ShopButton")));
    ASSERT_GT(RunUntil([] { return Shown<Ostrel::Box::ShopBox>() != nullptr; }, 1.0f), 0);
    // The shop lies over home, so it is closed and given thirty frames to go before home's
    // collection button is tapped.
    Vantix::ScreenManager::GetScreen<Ostrel::Box::ShopBox>()->Close();
    Frames(30);
    ASSERT_TRUE(Tap(Part(home, "Content/CollectionButton")));
    ASSERT_GT(RunUntil([] { return Shown<Ostrel::Box::CollectionIngameBox>() != nullptr; }, 1.0f), 0);
}

// "?" opens the guide over play; its figure draws itself; its button or the back key closes it
// again and play goes on.
TEST_F(HomeScenarioTest, QuestionOpensTheGuideWhoseFigureDrawsItself_CloseOrBackReturnsToPlay) {
    LoadScene<GameController>(3);
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(Tap(Part(Shown<GameplayBox>(), "NormalContent/GuideButton")));
    GuideBox* guide = nullptr;
    ASSERT_GT(RunUntil([&] { return (guide = Shown<GuideBox>()) != nullptr; }, 1.0f), 0);
    // The pointer is kept past the closing of the guide. That works because closing switches the
    // demo level off without destroying it, and the checks after the close read it again.
    Ostrel::Core::LevelInBox* demo = guide->tutorialLevel.Get();
    ASSERT_NE(demo, nullptr);
    ASSERT_GT(RunUntil([&] { return demo->PlayingHint(); }, 1.0f), 0);
    Seconds(2.0f);
    Shot("guide");

    ASSERT_TRUE(Tap(Part(guide, "Card/CloseButton")));
    EXPECT_EQ(Shown<GuideBox>(), nullptr);
    EXPECT_FALSE(demo->PlayingHint());
    EXPECT_FALSE(demo->gameObject()->activeSelf());

    // The back key closes the topmost screen only: settings over the guide, then the guide.
    ASSERT_TRUE(Tap(Part(Shown<GameplayBox>(), "NormalContent/GuideButton")));
    ASSERT_GT(RunUntil([] { return Shown<GuideBox>() != nullptr; }, 1.0f), 0);
    Vantix::ScreenManager::OpenScreen<Ostrel::Box::SettingBox>();
    Frames(2);
    // The first pass closes the settings and must leave the guide; the second closes the guide.
    // The settings have to be gone after both.
    for (bool guideLeft : {true, false}) {
        Engine::Input::QueueKeyDown(Engine::KeyCode::Escape);
        Frames(1);
        EXPECT_EQ(Shown<Ostrel::Box::SettingBox>(), nullptr);
        EXPECT_EQ(Shown<GuideBox>() != nullptr, guideLeft);
    }
    // A playable level and a win after the last close show that neither box left the play screen
    // blocked.
    ASSERT_GT(RunUntil([&] { return Ready(); }, 1.0f), 0);
    Win();
}

}  // namespace
