/*
 * Plays the tutorial figure through simulated finger input and game time, and checks the
 * demonstration, the opening, a win and a loss. Pointer events enter the draw field, the
 * controller changes phase and result, and the level shows the outcome in its line materials, edge
 * count and hand object. The faked screens record what was opened and pass a draw field reset back
 * to the real draw field, which closes the loop after a loss. Tests that draw must first let the
 * opening finish.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Vibration.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/time/Time.h"
#include "gameplay/controllers/TutorialController.h"
#include "gameplay/domains/TutorialDomain.h"
#include "gameplay/interfaces/ITutorialScreens.h"
#include "gameplay/level/Edge.h"
#include "gameplay/level/LevelFile.h"
#include "gameplay/level/Point.h"
#include "gameplay/level/TutorialLevel.h"
#include "tests/support/WorldFixture.h"

namespace {

using Engine::Vector3;
using Ostrel::Core::Edge;
using Ostrel::Core::Point;
using Ostrel::Core::TutorialDomain;
using Ostrel::Core::TutorialLevel;
using Ostrel::Manager::TutorialController;
using Ostrel::OEnum::GamePhase;
using Ostrel::OEnum::GameResult;

// Block state is a flag because tests ask whether input is covered at a given moment; the other
// calls are counted so that a repeated call is noticed.
struct FakeScreens : Ostrel::Core::ITutorialScreens {
    TutorialDomain* drawField = nullptr;
    bool blockOpen = false;
    int tutorialOpens = 0, backgroundOpens = 0, resets = 0, wins = 0;
    void OpenBlock(Engine::Ref<Engine::Camera>) override { blockOpen = true; }
    void CloseBlock() override { blockOpen = false; }
    void OpenTutorial(Engine::Ref<Engine::Camera>) override { ++tutorialOpens; }
    void OpenBackground(Engine::Ref<Engine::Camera>) override { ++backgroundOpens; }
    // Forwards to the real draw field, because a counter alone would leave the level unreset and
    // the second attempt after a loss could not be drawn. The null check covers a fake with no
    // draw field attached.
    void ResetDrawField() override {
        ++resets;
        if (drawField) drawField->ResetDrawField();
    }
    void WinGame() override { ++wins; }
};

// Counts the positions in the edge's line renderer, so 0 means that nothing of the edge is drawn.
int Filled(Edge* edge) {
    return edge->lineRenderer->positionCount();
}

// The shipped tutorial figure in its scene, the controller and the draw field as the scene has
// them, with the screens faked.
class TutorialTest : public Testing::WorldFixture {
protected:
    FakeScreens screens;
    TutorialController* controller = nullptr;
    TutorialLevel* level = nullptr;
    TutorialDomain* domain = nullptr;
    Engine::Transform* camera = nullptr;
    // Tests compare these by pointer, so what matters is that they are four separate objects. The
    // names help a reader tell them apart.
    std::shared_ptr<Engine::Material> line = Named("Line"), wrong = Named("Wrong"), hint = Named("Hint"),
                                      correct = Named("Correct");

    static std::shared_ptr<Engine::Material> Named(const char* name) {
        auto m = std::make_shared<Engine::Material>();
        m->name = name;
        return m;
    }

    // A record that fails to load ends the set-up at the assertion, before it is dereferenced, and
    // the test body is then skipped. The screens are registered last, once they know the draw
    // field. No frames are run after the wiring, so each test decides how far the opening gets.
    void SetUp() override {
        WorldFixture::SetUp();
        auto record = Ostrel::Core::LevelFile::Load("levels/Tutorial");
        ASSERT_TRUE(record);
        level = TutorialLevel::Build(*record);
        level->hintMaterial = hint;
        level->correctMaterial = correct;
        camera = Engine::GameObject::Create("Main Camera")->transform();
        auto* go = Engine::GameObject::Create("TutorialController");
        controller = go->AddComponent<TutorialController>();
        controller->tutorialLevel = level;
        controller->lineMaterial = line;
        controller->wrongMaterial = wrong;
        controller->mainCamera = camera;
        domain = Engine::GameObject::Create("DrawField")->AddComponent<TutorialDomain>();
        screens.drawField = domain;
        Ostrel::Core::ITutorialScreens::Set(&screens);
    }

    // The scene's start wait, then the opening's delay and scale-in.
    void Open() { Seconds(0.2f + 0.1f + 0.3f + 0.05f); }

    // The index is a position in listEdges, which is a separate list from the solution order in
    // hintEdges.
    std::shared_ptr<Engine::Material> MaterialOf(int edge) {
        return level->listEdges[static_cast<size_t>(edge)]->lineRenderer->sharedMaterial;
    }

    // Game time at which Trace saw the phase leave Playing; stays at -1 while no stroke has ended
    // that way.
    float strokeEnd = -1;

    // Traces the solution with the finger, one move a frame; stops after `edges` edges or when
    // the stroke has ended.
    void Trace(size_t edges) {
        const auto& path = level->hintEdges;
        Point* at = level->hintCheckPoints[0].Get();
        // Finger 1 goes down on the solution's first point and is not lifted here, so a caller
        // that needs the stroke released must send PointerUp itself.
        domain->PointerDown(1, at->GetPosition());
        Frames(1);
        for (size_t i = 0; i < edges && i < path.size(); ++i) {
            Edge* edge = path[i].Get();
            std::vector<Vector3> samples = edge->pointsInLine;
            // Samples are taken as running from the left point to the right one. When the path
            // enters the edge from its right point they are reversed, otherwise the finger would
            // jump to the far end and trace backwards.
            if (edge->leftPoint.Get() != at) samples.assign(samples.rbegin(), samples.rend());
            for (const Vector3& s : samples) {
                domain->PointerMove(1, s);
                // Checked right after the move and before the next frame, so the recorded time is
                // that of the move which ended the stroke.
                if (controller->gamePhase != GamePhase::Playing) {
                    strokeEnd = Engine::Time::CurrentTime();
                    return;
                }
                Frames(1);
            }
            // The far end of this edge is where the next one must be entered, and it decides that
            // edge's direction.
            at = edge->GetAnotherPoint(at);
        }
    }
};

// Steps of 0.5, 1.0, 3.7 and 0.5 s look at the cycle at 0.5, 1.5, 5.2 and 5.7 s. The last is 0.2 s
// into the second cycle, when the first edge has begun again and the other four are still empty.
TEST_F(TutorialTest, Demonstration_EachHintEdgeTakesItsShareThenRestsInTheCorrectMaterial) {
    Open();
    const int n = static_cast<int>(level->hintEdges.size());
    ASSERT_EQ(n, 5);
    ASSERT_TRUE(level->handObject->activeSelf());
    // With 5 s and 0.5 s each of the five hint edges takes 1 s; the cycle is 5.5 s.
    Seconds(0.5f);
    EXPECT_GT(Filled(level->hintEdges[0].Get()), 0);
    EXPECT_EQ(Filled(level->hintEdges[1].Get()), 0);
    Seconds(1.0f);
    EXPECT_GT(Filled(level->hintEdges[1].Get()), 0);
    EXPECT_EQ(MaterialOf(0), hint);
    Seconds(3.7f);  // 5.2 s into the cycle: the path rests, finished, in the correct material
    for (int i = 0; i < n; ++i) EXPECT_EQ(MaterialOf(i), correct) << i;
    Seconds(0.5f);  // a new cycle: the lines cleared, the demonstration material back
    EXPECT_EQ(MaterialOf(0), hint);
    EXPECT_GT(Filled(level->hintEdges[0].Get()), 0);
    for (int i = 1; i < n; ++i) EXPECT_EQ(Filled(level->hintEdges[static_cast<size_t>(i)].Get()), 0) << i;
}

// The scale-in runs from 0.3 to 0.6 s. The first touch at 0.35 s falls inside it and must be
// ignored; another 0.3 s leads to 0.65 s, where the same touch starts a stroke.
TEST_F(TutorialTest, FirstTouch_DuringTheOpeningStartsNoStroke) {
    Seconds(0.2f + 0.15f);  // the screens are up, the figure still scaling in
    ASSERT_FALSE(level->OpeningEnded());
    domain->PointerDown(1, level->hintCheckPoints[0]->GetPosition());
    Frames(1);
    EXPECT_EQ(controller->gamePhase, GamePhase::Prepare);
    EXPECT_FALSE(domain->pressing);
    // Lifts the ignored finger so that the later press with the same id counts as a new touch.
    domain->PointerUp(1);

    Seconds(0.3f);
    ASSERT_TRUE(level->OpeningEnded());
    EXPECT_FLOAT_EQ(level->transform()->localScale().x, 1.0f);
    // No frame runs between the press and the checks, so phase, hand and line material must change
    // within the pointer call itself.
    domain->PointerDown(1, level->hintCheckPoints[0]->GetPosition());
    EXPECT_EQ(controller->gamePhase, GamePhase::Playing);
    EXPECT_FALSE(level->handObject->activeSelf());
    EXPECT_EQ(MaterialOf(0), line);
}

TEST_F(TutorialTest, Win_ShowsAtTheDecisionAndCountsOncePerVisit) {
    Open();
    EXPECT_EQ(screens.tutorialOpens, 1);
    EXPECT_EQ(screens.backgroundOpens, 1);
    Trace(level->hintEdges.size());
    EXPECT_EQ(controller->gamePhase, GamePhase::Delay);
    EXPECT_TRUE(screens.blockOpen);
    EXPECT_EQ(level->edgeCountLeft, 0);
    while (controller->gamePhase == GamePhase::Delay) Frames(1);
    // The loop above advances in whole frames, so the measured wait can overshoot the 0.15 s a
    // little; the tolerance leaves room for that.
    EXPECT_NEAR(Engine::Time::CurrentTime() - strokeEnd, 0.15f, 0.015f);
    EXPECT_EQ(controller->gameResult, GameResult::Win);
    EXPECT_EQ(controller->gamePhase, GamePhase::Endgame);
    EXPECT_FALSE(screens.blockOpen);
    EXPECT_EQ(screens.wins, 1);
    EXPECT_TRUE(level->completedHolder->gameObject()->activeSelf());
    EXPECT_FALSE(level->lineContainer->gameObject()->activeSelf());

    // The finger was still down when the win was decided. Lifting it, and then tapping the start
    // point again, must neither count a second win nor leave Endgame.
    domain->PointerUp(1);
    domain->PointerDown(1, level->hintCheckPoints[0]->GetPosition());
    domain->PointerUp(1);
    Seconds(1.0f);
    EXPECT_EQ(screens.wins, 1);
    EXPECT_EQ(controller->gamePhase, GamePhase::Endgame);
}

TEST_F(TutorialTest, Loss_PunchesTheCameraWithoutVibrationThenResetsIntoPrepare) {
    Open();
    // Empties the vibration log so that the check at the end covers this loss alone.
    Engine::Vibration::Clear();
    Trace(2);
    ASSERT_EQ(level->edgeCountLeft, 3);
    domain->PointerUp(1);  // the lift rule: lifting while drawing loses
    EXPECT_EQ(controller->gameResult, GameResult::Lose);
    EXPECT_EQ(controller->gamePhase, GamePhase::Endgame);
    EXPECT_EQ(MaterialOf(0), wrong);
    EXPECT_TRUE(screens.blockOpen);
    float swing = 0;
    for (int i = 0; i < 15; ++i) {
        Frames(1);
        // Keeps the largest offset seen, since a swinging camera may pass close to zero on a
        // single frame.
        swing = std::max(swing, std::abs(camera->localPosition().x));
        ASSERT_TRUE(screens.blockOpen) << i;
    }
    EXPECT_GT(swing, 0.1f);
    Seconds(0.1f);
    EXPECT_EQ(controller->gamePhase, GamePhase::Prepare);
    EXPECT_EQ(controller->gameResult, GameResult::Unknown);
    EXPECT_FALSE(screens.blockOpen);
    // The shake must leave no remainder, because an offset left behind would add up over repeated
    // losses.
    EXPECT_EQ(camera->localPosition(), Vector3::Zero());
    EXPECT_EQ(level->edgeCountLeft, 5);
    EXPECT_TRUE(level->handObject->activeSelf());
    EXPECT_TRUE(Engine::Vibration::Calls().empty());

    // The figure can still be won after the reset, counting each edge once.
    Trace(level->hintEdges.size());
    // Longer than the 0.15 s decision delay, so the result is in by the time it is read.
    Seconds(0.2f);
    EXPECT_EQ(controller->gameResult, GameResult::Win);
    EXPECT_EQ(screens.wins, 1);
}

}  // namespace
