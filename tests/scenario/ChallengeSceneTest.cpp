/*
 * Plays the challenge scene from loading to the next level or back home, and checks phases,
 * delays, stored progress, analytics events, sounds and dot colours on the way. Tests call Load
 * first, then feed strokes through the fixture's Path, Draw and Lift and step the game with
 * RunUntil, whose returned times are subtracted to check delays. Hint and skip rewards are given
 * by calling the HUD's ad callbacks directly, with no ad shown. Screens and dots are looked up
 * again on each use, because levels and scenes change under a running test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/EndScreenAnswers.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "framework/boxes/ScreenManager.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/data/DataManager.h"
#include "framework/messages/ThePostman.h"
#include "gameplay/controllers/ChallengeController.h"
#include "gameplay/controllers/GameController.h"
#include "gameplay/data/DataManager.h"
#include "gameplay/data/ItemShopData.h"
#include "gameplay/data/LevelSO.h"
#include "gameplay/domains/DrawSparkle.h"
#include "gameplay/effects/DotEffect.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/Point.h"
#include "screens/endlevel/EndChallengeBox.h"
#include "screens/home/HomeBox.h"
#include "screens/play/ChallengeBox.h"
#include "screens/play/GameplayBox.h"
#include "tests/support/PlaySceneFixture.h"

namespace {

using Engine::Vector2;
using Ostrel::Core::DotEffect;
using Ostrel::Manager::ChallengeController;
using Ostrel::Manager::DataManager;
using Ostrel::OEnum::GamePhase;
using Ostrel::OEnum::GameResult;
using Tavoro::MParameter;

// The challenge scene as the game loads it, played through the input queue.
class ChallengeSceneTest : public Testing::PlaySceneFixture {
protected:
    // Returns void because the ASSERT macros can only leave a void function. The last check makes
    // sure the level carries the challenge flag, so that no test passes on a classic level by
    // mistake.
    void Load() {
        challenge = LoadScene<ChallengeController>(5);
        ASSERT_NE(challenge, nullptr);
        ASSERT_NE(challenge->currentLevel.Get(), nullptr);
        ASSERT_TRUE(level()->challenge);
    }
    static Ostrel::Box::ChallengeBox* Hud() {
        return Vantix::ScreenManager::GetScreen<Ostrel::Box::ChallengeBox>();
    }
    // A screen that exists but is inactive counts as null. Tests can therefore wait for non-null
    // to see it open and for null to see it gone.
    static Ostrel::Box::EndChallengeBox* EndScreen() {
        auto* end = Vantix::ScreenManager::GetScreen<Ostrel::Box::EndChallengeBox>();
        return end && end->gameObject()->activeSelf() ? end : nullptr;
    }
    // Collected from the current level on each call, since a win or a skip brings new points. A
    // point with no dot is left out, which is why the win test compares the size with listPoints
    // before relying on the result.
    std::vector<DotEffect*> Dots() const {
        std::vector<DotEffect*> dots;
        for (const auto& point : level()->listPoints)
            if (auto* dot = point->gameObject()->GetComponentInChildren<DotEffect>(true)) dots.push_back(dot);
        return dots;
    }
    // Counts live ring tweens, not visible rings: a ring whose tween has stopped could still be
    // showing, so the lose test checks the alpha separately.
    int Pulsing() const {
        int n = 0;
        for (DotEffect* dot : Dots()) n += dot->effectTween.IsAlive() ? 1 : 0;
        return n;
    }

    // Set by Load and valid only while the challenge scene is up. The home test must not use it
    // after leaving.
    ChallengeController* challenge = nullptr;
};

// Follows one win along its timeline: Waiting 0.15 s after the stroke ends, Endgame 0.3 s after
// that, then the end screen and level 2. The classic scene takes 0.4 s for the second step, which
// is what "sooner" refers to.
TEST_F(ChallengeSceneTest, ChallengeScene_WinRingsEveryDotEndsSoonerAndPaysTheReward) {
    Load();
    EXPECT_EQ(Hud()->levelText->text(), "Challenge\nlevel 1");
    ASSERT_EQ(Dots().size(), level()->listPoints.size()) << "every challenge point has a dot";
    // Read before the stroke, so the payment can be checked as a difference from whatever balance
    // the test starts with.
    const int coins = Vantix::DataManager::Get_Money();

    std::vector<Vector2> path = Path();
    const float ended = Draw(path);
    ASSERT_GT(ended, 0) << "the stroke over the whole solution ends at its last point";
    Lift(path.back());
    const float decided = RunUntil([&] { return c->gamePhase == GamePhase::Waiting; }, 1.0f);
    // Both moments are only noticed on frame boundaries, so each can be off by about a frame;
    // hence the tolerance of two.
    EXPECT_NEAR(decided - ended, 0.15f, 2 * kFrame);
    EXPECT_EQ(Pulsing(), static_cast<int>(Dots().size())) << "a win lights every ring";
    EXPECT_EQ(SfxTimes("ChallengeWin").size(), 1u);

    const float endPhase = RunUntil([&] { return c->gamePhase == GamePhase::Endgame; }, 1.0f);
    EXPECT_NEAR(endPhase - decided, 0.3f, 2 * kFrame);
    EXPECT_EQ(c->gameResult, GameResult::Win);
    // Parameters are checked by position, so their order matters: mode first, then level. The
    // level is reported counting from 1, while the stored index is still 0.
    EXPECT_EQ(log.Last("win_level")[0], MParameter("mode", "challenge"));
    EXPECT_EQ(log.Last("win_level")[1], MParameter("level", 1));
    EXPECT_EQ(SfxTimes("Fantastic").size(), 1u);
    EXPECT_TRUE(Hud()->WinContent->activeSelf());

    EXPECT_GT(RunUntil([&] { return EndScreen() != nullptr; }, 3.0f), 0);
    EXPECT_EQ(DataManager::Get_ChallengeLevel(), 1);
    EXPECT_EQ(DataManager::Get_CurrentLevel(), 0) << "the classic level stays";
    EXPECT_EQ(DataManager::Get_PassLevel(), 0) << "a challenge win is no classic pass";
    EXPECT_EQ(Vantix::DataManager::Get_Money(), coins + EndScreen()->reward);
    // The predicate does work as well as testing: it presses whatever is ready on the end screen
    // every time it is asked. Waiting for Prepare as well as the new index keeps the checks below
    // from running halfway through the change.
    EXPECT_GT(RunUntil(
                  [&] {
                      Ostrel::App::EndScreenAnswers::PressReady(kFrame);
                      return c->curLevel == 1 && c->gamePhase == GamePhase::Prepare;
                  },
                  5.0f),
              0);
    // The next level can be in Prepare while this screen is still leaving, so its departure needs
    // its own wait. The classic test finds its screen already gone at this point.
    EXPECT_GT(RunUntil([] { return EndScreen() == nullptr; }, 1.0f), 0)
        << "the screen leaves by its animation";
    EXPECT_EQ(Hud()->levelText->text(), "Challenge\nlevel 2");
    EXPECT_TRUE(Hud()->NormalContent->activeSelf());
    EXPECT_EQ(Pulsing(), 0);
}

TEST_F(ChallengeSceneTest, ChallengeScene_LiftLosesLeavesNoRingAndResetsTheDots) {
    Load();
    std::vector<Vector2> path = Path();
    // Half the path leaves edges uncovered, so lifting the finger there must lose.
    Draw(path, path.size() / 2);
    ASSERT_EQ(c->gamePhase, GamePhase::Playing);
    Seconds(1.6f);  // the finger held still: stopped rings run out, the current one pulses on
    EXPECT_EQ(Pulsing(), 1) << "one ring pulses, where the current edge began";
    Lift(path[path.size() / 2]);
    const float lost = Now();
    EXPECT_EQ(c->gameResult, GameResult::Lose);
    EXPECT_EQ(DataManager::Get_CountLoseChallenge(), 1);
    EXPECT_EQ(DataManager::Get_CountLoseNormal(), 0);
    // Compares the whole list, so an extra or reordered parameter fails as well as a wrong value.
    EXPECT_EQ(log.Last("fail_level"), (std::vector<MParameter>{{"mode", "challenge"}, {"level", 1}}));
    EXPECT_TRUE(Hud()->LoseContent->activeSelf());
    EXPECT_EQ(Pulsing(), 0);
    // Stopping a tween does not by itself hide what it was drawing, so zero live tweens is not
    // enough here.
    for (DotEffect* dot : Dots()) EXPECT_EQ(dot->circleRender->color.a, 0) << "no ring left visible";
    for (DotEffect* dot : Dots())
        EXPECT_EQ(dot->dot->color, challenge->wrongColor) << "the dots show the loss";

    const float reset = RunUntil([&] { return c->gamePhase == GamePhase::Prepare; }, 1.0f);
    EXPECT_NEAR(reset - lost, 0.35f, 2 * kFrame);
    EXPECT_EQ(level()->edgeCountLeft, static_cast<int>(level()->listEdges.size()));
    EXPECT_NE(Dots().front()->dot->color, challenge->wrongColor) << "the pen's colour is back";
    EXPECT_FALSE(Blocked());
}

TEST_F(ChallengeSceneTest, ChallengeScene_HintAndSkipAreTheChallengeBoosters) {
    // Starting from two losses lets the boosters be told apart: a hint must leave 2 and a skip
    // must bring it to 0. From 0 both would look the same.
    Engine::PlayerPrefs::SetInt(DataManager::COUNT_LOSE_CHALLENGE, 2);
    Load();
    Hud()->DoHintByAds(false);
    Hud()->DoSkipByAds(false);
    EXPECT_EQ(log.Count("use_booster"), 0) << "an ad not watched to the end changes nothing";

    Hud()->DoHintByAds(true);
    EXPECT_TRUE(level()->PlayingHint());
    EXPECT_EQ(log.Last("use_booster"),
              (std::vector<MParameter>{{"mode", "challenge"}, {"level", 1}, {"booster", "hint"}}));
    for (DotEffect* dot : Dots()) EXPECT_EQ(dot->dot->color, challenge->hintColor);
    EXPECT_EQ(DataManager::Get_CountLoseChallenge(), 2) << "a hint keeps the lose count";

    // Kept only to compare addresses with the level that follows; it is not dereferenced after the
    // skip.
    Ostrel::Core::Level* first = level();
    const float start = Now();
    Hud()->DoSkipByAds(true);
    EXPECT_EQ(c->gamePhase, GamePhase::Skip);
    EXPECT_EQ(DataManager::Get_CountLoseChallenge(), 0);
    EXPECT_EQ(log.Last("use_booster")[2], MParameter("booster", "skip"));
    const float next = RunUntil([&] { return c->gamePhase == GamePhase::Prepare && level() != first; }, 3.0f);
    EXPECT_NEAR(next - start, 1.8f, 2 * kFrame);
    EXPECT_EQ(DataManager::Get_ChallengeLevel(), 1);
    EXPECT_EQ(DataManager::Get_CurrentLevel(), 0);
    EXPECT_EQ(Hud()->levelText->text(), "Challenge\nlevel 2");
}

TEST_F(ChallengeSceneTest, ChallengeScene_NewPenDuringAHintRecoloursTheSparkleButNotTheDots) {
    Load();
    ASSERT_GT(challenge->shopData->pensInShop.size(), 1u);
    const auto& pen = challenge->shopData->pensInShop[1];
    // Without distinct colours the checks below could pass with nothing recoloured: the new pen
    // must differ both from the hint and from the pen in use.
    ASSERT_NE(pen.dotColor, challenge->hintColor);
    ASSERT_NE(pen.dotColor, challenge->shopData->pensInShop[0].dotColor);
    Hud()->DoHintByAds(true);
    ASSERT_TRUE(level()->PlayingHint());
    // The message carries no pen, so the new index has to be stored before it is sent.
    Engine::PlayerPrefs::SetInt(DataManager::PEN_INDEX, 1);
    Vantix::GlobalHandle::ThePostman::Execute("Update Pen Ingame");
    EXPECT_EQ(challenge->drawSparkle->particles.front()->startColor.min, pen.dotColor);
    for (DotEffect* dot : Dots())
        EXPECT_EQ(dot->dot->color, challenge->hintColor) << "the hint keeps its dots";

    std::vector<Vector2> path = Path();
    // A few points are enough to enter Playing, which ends the hint and gives the dots back to the
    // pen.
    Draw(path, 4);
    ASSERT_EQ(c->gamePhase, GamePhase::Playing);
    for (DotEffect* dot : Dots()) EXPECT_EQ(dot->dot->color, pen.dotColor) << "drawing takes the new pen";
}

TEST_F(ChallengeSceneTest, ChallengeScene_HomeGoesBackToAPlayableClassicScene) {
    Load();
    Hud()->HomeButton();
    EXPECT_TRUE(DataManager::Get_BackFromChallenge()) << "marked before the classic scene loads";
    // Holds the accessor itself, not its result. The classic controller does not exist until its
    // scene has loaded, so each classic() asks again.
    auto* classic = Ostrel::Manager::GameController::Instance;
    EXPECT_GT(RunUntil([&] { return classic() && classic()->currentLevel; }, 5.0f), 0);
    EXPECT_EQ(ChallengeController::Instance(), nullptr) << "the challenge scene is gone";
    EXPECT_FALSE(DataManager::Get_BackFromChallenge());
    // The classic scene opens on home, with the level in the home view, until Play.
    auto* home = Vantix::ScreenManager::GetScreen<Ostrel::Box::HomeBox>();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->gameObject()->activeSelf());
    // 0.7 is the level's scale in the home view; Play brings it to 1.0, which the wait below looks
    // for.
    EXPECT_FLOAT_EQ(classic()->currentLevel->transform()->localScale().x, 0.7f);
    ASSERT_TRUE(Tap(home->playButton->transform()));
    EXPECT_GT(RunUntil(
                  [&] {
                      // All three must hold before drawing: the HUD is up, no blocker takes the
                      // touch, and the level has reached full size. Points taken while it still
                      // grew would be out of place by the time the stroke reached them.
                      auto* hud = Vantix::ScreenManager::GetScreen<Ostrel::Box::GameplayBox>();
                      return hud && hud->gameObject()->activeSelf() && !Blocked() &&
                             classic()->currentLevel->transform()->localScale().x == 1.0f;
                  },
                  3.0f),
              0);
    // Must come before Path and Draw: the controller from Load went with its scene, so the rest
    // has to go through the classic one.
    c = classic();
    std::vector<Vector2> path = Path();
    Draw(path);
    Lift(path.back());
    EXPECT_GT(RunUntil([&] { return c->gamePhase == GamePhase::Endgame; }, 1.0f), 0);
    EXPECT_EQ(c->gameResult, GameResult::Win);
}

TEST_F(ChallengeSceneTest, ChallengeScene_EveryShippedLevelIsWonByItsSolutionThroughTheDrawField) {
    Load();
    const int count = challenge->levelData->LevelCount();
    ASSERT_GT(count, 0);
    // The callback reports whether the end screen has gone, because here it outlasts the change of
    // level.
    std::vector<std::string> lost = PlayEveryLevel(count, [] { return !EndScreen(); });
    // The message is only evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(lost.empty()) << lost.size() << " lost, the first " << lost.front();
}

}  // namespace
