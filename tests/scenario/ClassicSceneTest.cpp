/*
 * Plays the classic scene through queued pointer input and checks wins, losses, stray presses,
 * hint, skip, idle help and each level's solution. Load brings the scene up, Path and Draw supply
 * strokes, and RunUntil or Seconds moves game time on, so delays are measured in game seconds with
 * a tolerance of a frame or two. Most rewards are given by calling the HUD callbacks directly; the
 * skip button test goes through the ad manager and so has to let real time pass too. Stored values
 * a test starts from are written before Load.
 */
#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/EndScreenAnswers.h"
#include "app/SceneTable.h"
#include "app/SolutionStroke.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioMixer.h"
#include "engine/backend/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/device/Vibration.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/boxes/ScreenManager.h"
#include "framework/buttons/SimpleButton.h"
#include "gameplay/controllers/GameController.h"
#include "gameplay/data/DataManager.h"
#include "gameplay/data/LevelSO.h"
#include "gameplay/level/Edge.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/Point.h"
#include "screens/endlevel/EndgameBox.h"
#include "screens/play/BlockBox.h"
#include "screens/play/GameplayBox.h"
#include "sdk/Registry.h"
#include "services/ads/AdManager.h"
#include "services/analytics/ITrackingObject.h"
#include "services/analytics/TrackingManager.h"
#include "tests/support/PlaySceneFixture.h"

namespace {

using Engine::NullAudioMixer;
using Engine::PointerPhase;
using Engine::Vector2;
using Ostrel::Manager::DataManager;
using Ostrel::Manager::GameController;
using Ostrel::OEnum::GamePhase;
using Ostrel::OEnum::GameResult;
using Tavoro::MParameter;

// The classic scene as the game loads it, played through the input queue.
class ClassicSceneTest : public Testing::PlaySceneFixture {
protected:
    // Also called repeatedly within one test: the idle help cases reset the world and load again,
    // and each call replaces the controller pointer.
    void Load() {
        classic = LoadScene<GameController>(3);
        ASSERT_NE(classic, nullptr);
        ASSERT_NE(classic->currentLevel.Get(), nullptr);
    }
    // An inactive screen counts as closed, so null covers both "not created yet" and "already
    // left".
    static Ostrel::Box::EndgameBox* EndScreen() {
        auto* end = Vantix::ScreenManager::GetScreen<Ostrel::Box::EndgameBox>();
        return end && end->gameObject()->activeSelf() ? end : nullptr;
    }
    // Looked up on each call, so a test that resets and reloads the world gets the new HUD and not
    // the old one.
    static Ostrel::Box::GameplayBox* Hud() {
        return Vantix::ScreenManager::GetScreen<Ostrel::Box::GameplayBox>();
    }

    GameController* classic = nullptr;
};

TEST_F(ClassicSceneTest, ClassicScene_WinDecidesAfterATickAndEndsFourTenthsLater) {
    Load();
    const int edges = level()->edgeCountLeft;
    std::vector<Vector2> path = Path();
    EXPECT_FALSE(Blocked());
    const float ended = Draw(path);
    ASSERT_GT(ended, 0) << "the stroke over the whole solution ends at its last point";
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(log.Count("play_level"), 1);
    // Lifting now does not lose: the stroke already ended at its last point, and the field is
    // blocked while the win is being decided.
    Lift(path.back());

    const float decided = RunUntil([&] { return c->gamePhase == GamePhase::Waiting; }, 1.0f);
    EXPECT_NEAR(decided - ended, 0.15f, 2 * kFrame);
    EXPECT_EQ(level()->edgeCountLeft, 0);
    EXPECT_EQ(DataManager::Get_CountLoseNormal(), 0);
    // An ASSERT, because the next line reads the first element and an empty list must stop the
    // test here.
    ASSERT_EQ(SfxTimes("ChallengeWin").size(), 1u);
    EXPECT_NEAR(SfxTimes("ChallengeWin")[0], decided, kFrame);
    EXPECT_TRUE(Blocked());

    const float endPhase = RunUntil([&] { return c->gamePhase == GamePhase::Endgame; }, 1.0f);
    EXPECT_NEAR(endPhase - decided, 0.4f, 2 * kFrame);
    EXPECT_EQ(c->gameResult, GameResult::Win);
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(log.Count("win_level"), 1);
    // Events count levels from 1, so index 0 is reported as level 1.
    EXPECT_EQ(log.Last("win_level")[1], MParameter("level", 1));
    ASSERT_EQ(SfxTimes("Fantastic").size(), 1u);
    EXPECT_TRUE(Hud()->WinContent->activeSelf());

    // The badge plays, the level counts as passed, the end-of-level screen moves the stored level
    // on, and its Next brings the next one up in Prepare.
    EXPECT_GT(RunUntil([&] { return EndScreen() != nullptr; }, 3.0f), 0);
    EXPECT_EQ(DataManager::Get_PassLevel(), 1);
    EXPECT_EQ(DataManager::Get_CurrentLevel(), 1);
    // Each evaluation also presses what is ready on the end screen, so this loop is what clicks
    // Next. It ends only when the new level is both current and in Prepare.
    EXPECT_GT(RunUntil(
                  [&] {
                      Ostrel::App::EndScreenAnswers::PressReady(kFrame);
                      return c->curLevel == 1 && c->gamePhase == GamePhase::Prepare;
                  },
                  5.0f),
              0);
    EXPECT_EQ(EndScreen(), nullptr);
    EXPECT_EQ(Hud()->levelText->text(), "Level 2");
    EXPECT_TRUE(Hud()->NormalContent->activeSelf());
    // The new level starts untouched, with as many edges left as it has in total.
    EXPECT_EQ(level()->edgeCountLeft, static_cast<int>(level()->listEdges.size()));
    (void)edges;
}

// Checks the timeline of a loss, counted from the lift: camera moving at 0.15 s, level reset at
// 0.35 s, flash gone and camera at rest by about 0.55 s. A win after two losses then shows which
// values add up over attempts and which start again.
TEST_F(ClassicSceneTest, ClassicScene_LiftLosesWithPunchSoundAndVibrationAndResetsLater) {
    Load();
    std::vector<Vector2> path = Path();
    // Taken before the first loss. The later comparison is exact, so the punch has to put the
    // camera back where it was, not merely close to it.
    const Engine::Vector3 rest = c->cameraTransform->localPosition();
    // The second round shows that a reset level can be played and lost again, and that every loss
    // counts once: the totals are 1 after the first and 2 after the second.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Draw(path, path.size() / 2);
        ASSERT_EQ(c->gamePhase, GamePhase::Playing);
        Lift(path[path.size() / 2]);
        const float lost = Now();
        EXPECT_EQ(c->gamePhase, GamePhase::Endgame);
        EXPECT_EQ(c->gameResult, GameResult::Lose);
        EXPECT_EQ(DataManager::Get_CountLoseNormal(), attempt + 1);
        EXPECT_EQ(log.Count("fail_level"), attempt + 1);
        EXPECT_EQ(SfxTimes("Lose").size(), static_cast<size_t>(attempt + 1));
        // The record of calls builds up over the test, so its size checks for one vibration per
        // loss, and back() is the latest one.
        ASSERT_EQ(Engine::Vibration::Calls().size(), static_cast<size_t>(attempt + 1));
        EXPECT_EQ(Engine::Vibration::Calls().back().milliseconds, 100);
        EXPECT_TRUE(Hud()->LoseContent->activeSelf());
        EXPECT_TRUE(Blocked());

        Seconds(0.15f);
        EXPECT_NE(c->cameraTransform->localPosition(), rest) << "the camera punch is under way";
        const float reset = RunUntil([&] { return c->gamePhase == GamePhase::Prepare; }, 1.0f);
        // Measured from the lift, so the 0.15 s already waited above is part of the 0.35 s.
        EXPECT_NEAR(reset - lost, 0.35f, 2 * kFrame);
        EXPECT_EQ(level()->edgeCountLeft, static_cast<int>(level()->listEdges.size()));
        EXPECT_FALSE(Blocked());
        EXPECT_TRUE(Hud()->LoseContent->activeSelf()) << "the flash outlasts the reset";
        Seconds(0.2f);
        EXPECT_FALSE(Hud()->LoseContent->activeSelf());
        EXPECT_EQ(c->cameraTransform->localPosition(), rest);
    }

    // Starts the clock for the winning attempt alone. The two losses took over half a second each
    // after their lifts, so a play time that included them would exceed the bound below by about a
    // second.
    const float lastTouch = Now();
    ASSERT_GT(Draw(path), 0);
    Lift(path.back());
    ASSERT_GT(RunUntil([&] { return c->gamePhase == GamePhase::Endgame; }, 1.0f), 0);
    EXPECT_EQ(log.Count("play_level"), 1) << "one per level, retries included";
    ASSERT_EQ(log.Count("win_level"), 1);
    // The third parameter is the play time, stored as text. The count is asserted first so that
    // there is an event to read.
    const float timePlay = std::stof(log.Last("win_level")[2].value);
    EXPECT_LT(timePlay, Now() - lastTouch + kFrame) << "only the winning attempt is timed";
    EXPECT_EQ(DataManager::Get_CountLoseNormal(), 0);
}

// Presses meant for a screen are no stroke: one held from the loss flash's blocker and dragged
// over the field once it has gone, and the second click of a double click on Next, which lands
// on the next level as it comes up. Neither loses an attempt, and the level is then won.
TEST_F(ClassicSceneTest, ClassicScene_PressesMeantForAScreenAreNoStroke) {
    Load();
    std::vector<Vector2> path = Path();
    Draw(path, path.size() / 2);
    Lift(path[path.size() / 2]);
    ASSERT_TRUE(Blocked());
    // Pressed while the blocker is still up and not released until the Lift below, so a single
    // press spans the reset. It lies on the first point of the solution, where a fresh press would
    // begin a stroke; only where the press began makes the difference.
    Engine::Input::QueuePointer(0, path[0], PointerPhase::Down);
    // Waits for the field to be open as well as reset. Moves made under the blocker would prove
    // nothing about a press carried over from it.
    ASSERT_GT(RunUntil([&] { return c->gamePhase == GamePhase::Prepare && !Blocked(); }, 1.0f), 0);
    for (size_t i = 1; i < path.size() / 2; ++i) {
        Engine::Input::QueuePointer(0, path[i], PointerPhase::Move);
        Frames(1);
    }
    Lift(path[path.size() / 2]);
    EXPECT_EQ(c->gamePhase, GamePhase::Prepare);
    // Still 1 from the loss at the start: neither the drag nor its release counted as an attempt.
    EXPECT_EQ(DataManager::Get_CountLoseNormal(), 1);

    ASSERT_GT(Draw(path), 0);
    Lift(path.back());
    // Next can be clicked only once the screen's own block is off and the button has grown to
    // nearly full size. The 0.99 limit avoids waiting for an exact float.
    ASSERT_GT(RunUntil(
                  [&] {
                      auto* end = EndScreen();
                      return end && !end->block->activeSelf() &&
                             end->nextButton->transform()->lossyScale().x > 0.99f;
                  },
                  6.0f),
              0);
    // Brings the layout up to date before the corners are read, so the click goes where the button
    // really is.
    Engine::Canvas::UpdateAllLayouts();
    Engine::Vector3 corners[4];
    static_cast<Engine::RectTransform*>(EndScreen()->nextButton->transform())->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonal opposites, so their average is the middle of the button. The
    // result is queued as it is, while the skip button test has to shift its corners by half the
    // screen.
    const Vector2 next{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    for (int click = 0; click < 2; ++click) {
        Engine::Input::QueuePointer(0, next, PointerPhase::Down);
        Frames(1);
        Engine::Input::QueuePointer(0, next, PointerPhase::Up);
        Frames(8);  // about a tenth of a second between the clicks
    }
    EXPECT_EQ(EndScreen(), nullptr);
    EXPECT_EQ(c->curLevel, 1);
    EXPECT_EQ(c->gamePhase, GamePhase::Prepare);
    // Unknown shows that the second click neither finished nor lost an attempt on the new level.
    EXPECT_EQ(c->gameResult, GameResult::Unknown);
    EXPECT_EQ(log.Count("fail_level"), 1) << "only the loss above";

    // Load waits for the opening to end, but a level reached through Next is still opening, so the
    // test has to wait before taking its path.
    ASSERT_GT(RunUntil([&] { return level()->OpeningEnded(); }, 1.0f), 0);
    std::vector<Vector2> second = Path();
    ASSERT_GT(Draw(second), 0);
    Lift(second.back());
    ASSERT_GT(RunUntil([&] { return c->gamePhase == GamePhase::Endgame; }, 1.0f), 0);
    EXPECT_EQ(c->gameResult, GameResult::Win);
}

TEST_F(ClassicSceneTest, ClassicScene_RewardedHintPlaysTheSolutionUntilTheNextTouch) {
    Load();
    // The unrewarded call comes first, while the log is still empty, so a count of 0 proves that
    // it reported nothing.
    Hud()->DoHintByAds(false);
    EXPECT_FALSE(level()->PlayingHint());
    EXPECT_EQ(log.Count("use_booster"), 0);

    Hud()->DoHintByAds(true);
    EXPECT_EQ(c->gamePhase, GamePhase::Prepare);
    EXPECT_TRUE(level()->PlayingHint());
    EXPECT_EQ(log.Last("use_booster"),
              (std::vector<MParameter>{{"mode", "classic"}, {"level", 1}, {"booster", "hint"}}));
    // Gives the hint time to start tracing, so that the first edge's line has points to count.
    Seconds(1.0f);
    EXPECT_TRUE(c->hintTransform->gameObject()->activeSelf());
    EXPECT_GT(level()->listEdges[0]->lineRenderer->positionCount(), 0) << "the hint draws the solution";

    std::vector<Vector2> path = Path();
    // Four points are enough to begin a stroke, and beginning one is what ends the hint and hides
    // its marker.
    Draw(path, 4);
    EXPECT_EQ(c->gamePhase, GamePhase::Playing);
    EXPECT_FALSE(level()->PlayingHint());
    EXPECT_FALSE(c->hintTransform->gameObject()->activeSelf());
}

TEST_F(ClassicSceneTest, ClassicScene_RewardedSkipWipesToTheNextLevel) {
    // Without earlier losses, the check that a skip clears the count would pass even if the skip
    // did nothing.
    Engine::PlayerPrefs::SetInt(DataManager::COUNT_LOSE_NORMAL, 2);
    Load();
    Ostrel::Core::Level* first = level();
    const float start = Now();
    Hud()->DoSkipByAds(true);
    EXPECT_EQ(c->gamePhase, GamePhase::Skip);
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(DataManager::Get_CountLoseNormal(), 0);
    EXPECT_EQ(log.Last("use_booster"),
              (std::vector<MParameter>{{"mode", "classic"}, {"level", 1}, {"booster", "skip"}}));
    EXPECT_EQ(SfxTimes("Chalkboard").size(), 1u);

    // Stops just short of the change at 1.8 s to show that the stored level moves on with the wipe
    // and not when the reward arrives.
    Seconds(1.7f);
    EXPECT_EQ(DataManager::Get_CurrentLevel(), 0);
    EXPECT_EQ(c->gamePhase, GamePhase::Skip);
    const float next = RunUntil([&] { return c->gamePhase == GamePhase::Prepare; }, 1.0f);
    EXPECT_NEAR(next - start, 1.8f, 2 * kFrame);
    EXPECT_EQ(DataManager::Get_CurrentLevel(), 1);
    EXPECT_EQ(DataManager::Get_PassLevel(), 0) << "a skip is no pass";
    EXPECT_NE(level(), first);
    EXPECT_TRUE(Blocked());
    // The new level is in place at 1.8 s but takes no input until 2.1 s. Both are measured from
    // the skip, so the block outlasts the change by about 0.3 s.
    const float open = RunUntil([] { return !Blocked(); }, 1.0f);
    EXPECT_NEAR(open - start, 2.1f, 2 * kFrame);
}

// Unlike the tests that call DoSkipByAds, this one clicks the real button and lets the ad manager
// deliver the reward.
TEST_F(ClassicSceneTest, ClassicScene_SkipButtonSkipsOnceTheRewardedAdPays) {
    // Configured before Load, so the scene starts with ads that fill and with shortened delays.
    Sdk::Settings settings;
    settings.ads = Sdk::AdsMode::Fill;
    settings.delayScale = 0.05;
    Sdk::Registry::Configure(settings);
    Load();
    // Steps frames and sleeps a millisecond between them, because the ad's answers depend on real
    // time, which game frames alone would outrun. It gives up after three real seconds; the last
    // done() decides the result, so a condition met right at the deadline still counts.
    auto pump = [&](auto done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    };
    // An ad has to be loaded before the click, or the button would have none to show.
    ASSERT_TRUE(pump([] { return Tavoro::AdManager::Instance()->IsRewardedReady(); }));
    Engine::GameObject* button = Hud()->NormalContent->transform()->Find("SkipButton")->gameObject();
    Engine::Vector3 corners[4];
    button->GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);
    // The overlay canvas is centred on the 1080x1920 headless screen.
    const Vector2 centre{(corners[0].x + corners[2].x) / 2 + 540, (corners[0].y + corners[2].y) / 2 + 960};
    // With that shift a canvas point at (0, 0) becomes (540, 960). The raycast confirms that
    // something is under the pointer; a misplaced click would otherwise only show up as a timeout
    // further down.
    ASSERT_FALSE(Engine::EventSystem::RaycastAll(centre).empty());
    Engine::Input::QueuePointer(0, centre, PointerPhase::Down);
    Frames(1);
    Engine::Input::QueuePointer(0, centre, PointerPhase::Up);
    Frames(1);
    EXPECT_EQ(c->gamePhase, GamePhase::Prepare) << "nothing before the reward";
    EXPECT_TRUE(pump([&] { return c->gamePhase == GamePhase::Skip; }));
    EXPECT_EQ(log.Last("use_booster")[2], MParameter("booster", "skip"));
}

// Checks the help on both sides of its start time, then that a touch ends it.
TEST_F(ClassicSceneTest, ClassicScene_IdleHelpShowsTheHandAndTheGlow) {
    // With no losses the skip glow waits for the idle help; with three it is on from the start.
    // The cases do not pin down the exact number of losses at which that changes.
    struct {
        int losses;
        bool glowAtOnce;
    } cases[] = {{0, false}, {3, true}};
    for (const auto& k : cases) {
        // Both cases start from a clean world and empty preferences. The loss count must be
        // written after DeleteAll, which would erase it, and before Load.
        Engine::World::Reset();
        Engine::PlayerPrefs::DeleteAll();
        Engine::PlayerPrefs::SetInt(DataManager::COUNT_LOSE_NORMAL, k.losses);
        Load();
        EXPECT_EQ(Hud()->skipButtonGlow->activeSelf(), k.glowAtOnce) << k.losses;
        EXPECT_FALSE(c->handNoti->gameObject()->activeSelf());
        // The help was scheduled 0.2 s into the scene; Load returns once the level's opening has
        // ended, a little later.
        const float helpAt = 0.2f + c->timeLimited;
        // Turns a moment on the scene's clock into a remaining wait. If timeLimited were 5 and
        // Load returned at 1.0, the help would be due at 5.2: this waits 4.1 s to reach 5.1, and
        // the next 0.2 s leads to 5.3, just past it.
        Seconds(helpAt - 0.1f - Now());
        EXPECT_FALSE(c->handNoti->gameObject()->activeSelf());
        Seconds(0.2f);
        EXPECT_TRUE(c->handNoti->gameObject()->activeSelf()) << "level 1 is below the hand limit";
        EXPECT_EQ(c->handNoti->position(), level()->hintStartPoint->GetPosition());
        EXPECT_TRUE(Hud()->skipButtonGlow->activeSelf());
        EXPECT_TRUE(Hud()->hintButtonGlow->activeSelf());

        std::vector<Vector2> path = Path();
        // The touch turns off the skip glow in both cases, including the one where it was on
        // before the help began.
        Draw(path, 4);
        EXPECT_FALSE(c->handNoti->gameObject()->activeSelf()) << "a touch stops the help";
        EXPECT_FALSE(Hud()->skipButtonGlow->activeSelf());
    }
}

TEST_F(ClassicSceneTest, ClassicScene_EveryShippedLevelIsWonByItsSolutionThroughTheDrawField) {
    Load();
    const int count = classic->AllLevel();
    ASSERT_GT(count, 0);
    // The callback has nothing to wait for: the classic end screen is already gone when the next
    // level reaches Prepare, as the win test checks.
    std::vector<std::string> lost = PlayEveryLevel(count, [] { return true; });
    EXPECT_TRUE(lost.empty()) << lost.size() << " lost, the first " << lost.front();
}

}  // namespace
