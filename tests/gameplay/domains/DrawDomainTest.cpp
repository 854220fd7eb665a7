/*
 * Drives a DrawDomain with finger events on small baked figures and checks the life of a stroke:
 * where it starts, how it turns and switches edges, how it ends, and how it pauses and resumes.
 * Play hands a level to the fake controller, PointerDown opens the stroke, PointerMove or Drag
 * advances it, and PointerUp loses or pauses it depending on newGameplay. The results are read
 * from counters and lists in the fakes and from public fields of the domain. Several of them
 * depend on game time, which the tests advance with Frames and Seconds, so waits add up within a
 * test.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "gameplay/domains/DrawDomain.h"
#include "gameplay/interfaces/IDrawController.h"
#include "gameplay/interfaces/IDrawScreen.h"
#include "gameplay/level/Edge.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelBaker.h"
#include "gameplay/level/LevelTemplate.h"
#include "gameplay/level/Point.h"
#include "tests/support/WorldFixture.h"

namespace {

using Engine::Vector3;
using Ostrel::Core::DrawDomain;
using Ostrel::Core::Edge;
using Ostrel::Core::Level;
using Ostrel::Core::Point;
using Ostrel::OEnum::GamePhase;

// Stores the phase as well as recording it, so the domain reads back what it set. Writing `phase`
// directly, as some tests do, leaves no entry in `phases`. LoseImmediately only counts and does
// not end the Playing phase.
struct FakeController : Ostrel::Core::IDrawController {
    GamePhase phase = GamePhase::Prepare;
    Level* level = nullptr;
    std::vector<GamePhase> phases;
    int finished = 0, loses = 0, penNotiPlays = 0, penNotiStops = 0;
    std::vector<Vector3> starts;
    std::vector<float> isWinDelays, isWinTimes;
    Vector3 pencil;

    GamePhase GetGamePhase() const override { return phase; }
    void ChangePhase(GamePhase p) override {
        phase = p;
        phases.push_back(p);
    }
    Level* GetCurrentLevel() const override { return level; }
    void FinishOneEdge() override { ++finished; }
    void StartDrawLevel(Vector3 p) override { starts.push_back(p); }
    void UpdateLevelPencil(Vector3 p) override { pencil = p; }
    void IsWin(float delay) override {
        isWinDelays.push_back(delay);
        isWinTimes.push_back(Engine::Time::CurrentTime());
    }
    void LoseImmediately() override { ++loses; }
    void PlayPenNoti() override { ++penNotiPlays; }
    void StopPenNoti() override { ++penNotiStops; }
};

struct FakeScreen : Ostrel::Core::IDrawScreen {
    int opens = 0, closes = 0;
    void OpenNotification() override { ++opens; }
    void CloseNotification() override { ++closes; }
};

// `on` tells the state after the last call, while the counters reveal repeated calls that would
// not change it.
struct FakeSound : Ostrel::Core::IPenSound {
    int plays = 0, stops = 0;
    bool on = false;
    void Play() override {
        ++plays;
        on = true;
    }
    void Stop() override {
        ++stops;
        on = false;
    }
};

// Straight edges between the given points, in edge order (points numbered in order of first use).
Ostrel::Core::LevelRecord Figure(std::vector<Vector3> points, std::vector<std::pair<int, int>> edges) {
    Ostrel::Core::LevelRecord level;
    level.name = "Figure";
    for (const auto& p : points) level.points.push_back({p, false, {}});
    for (auto [a, b] : edges) {
        Ostrel::Core::EdgeRecord edge;
        edge.leftPoint = a;
        edge.rightPoint = b;
        // Two control points, the edge's own ends, make it straight. The indices must exist in
        // `points`; they are not checked.
        edge.controlPoints = {points[static_cast<size_t>(a)], points[static_cast<size_t>(b)]};
        level.edges.push_back(edge);
    }
    Ostrel::Core::LevelBaker::BuildLevel(level);
    return level;
}

// A centre point with four arms of length 2: right, up, left, down.
Ostrel::Core::LevelRecord Plus() {
    // Point 0 is the centre, and edge i leads to point i + 1, so the left arm is edge 2 and ends
    // at point 3.
    return Figure({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {-2, 0, 0}, {0, -2, 0}},
                  {{0, 1}, {0, 2}, {0, 3}, {0, 4}});
}

// A line A(0,0) - B(2,0) - C(4,0) and, apart from it, D(0,3) - E(2,3).
Ostrel::Core::LevelRecord PathAndIsland() {
    return Figure({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {0, 3, 0}, {2, 3, 0}}, {{0, 1}, {1, 2}, {3, 4}});
}

// From S(-2,0) to the junction J(0,0), which forks to U(2,1.5) and W(2,-1.5), joined to each other.
Ostrel::Core::LevelRecord Fork() {
    // Edge 3 is listed from W to J, so a stroke leaving J along it draws from the right point to
    // the left one. Both legs from J are 2.5 long.
    return Figure({{-2, 0, 0}, {0, 0, 0}, {2, 1.5f, 0}, {2, -1.5f, 0}}, {{0, 1}, {1, 2}, {2, 3}, {3, 1}});
}

// Registers its fakes in the classic slots. Tests that loop over cases reset the world and build a
// new domain themselves, without a pen sound.
class DrawDomainTest : public Testing::WorldFixture {
protected:
    FakeController controller;
    FakeScreen screen;
    FakeSound sound;
    DrawDomain* domain = nullptr;

    void SetUp() override {
        WorldFixture::SetUp();
        Ostrel::Core::IDrawController::SetClassic(&controller);
        Ostrel::Core::IDrawScreen::SetClassic(&screen);
        domain = Engine::GameObject::Create("DrawField")->AddComponent<DrawDomain>();
        // The domain gets a plain pointer to a member of the fixture, which does not hand over
        // ownership.
        domain->penSound = &sound;
    }

    Level* Play(const Ostrel::Core::LevelRecord& record, bool newGameplay = false) {
        controller.level = Ostrel::Core::LevelTemplate::Build(record)->GetComponent<Level>();
        domain->newGameplay = newGameplay;
        return controller.level;
    }
    Edge* EdgeAt(int i) const { return controller.level->listEdges[static_cast<size_t>(i)].Get(); }
    Point* PointAt(int i) const { return controller.level->listPoints[static_cast<size_t>(i)].Get(); }

    // Moves the stroke's finger from `from` to `to` in steps of about 0.1, a frame after each,
    // until the stroke ends.
    void Drag(Vector3 from, Vector3 to, int pointer = 1) {
        float length = Vector3::Distance(from, to);
        int steps = std::max(1, static_cast<int>(length / 0.1f));
        for (int i = 1; i <= steps && controller.phase == GamePhase::Playing; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(steps);
            domain->PointerMove(pointer, from + (to - from) * t);
            Frames(1);
        }
    }
};

// The point is chosen first, then an edge at that point. (0,1) is 1 away from both the centre and
// the upper point, so the centre wins by order, and the upper arm is then 0 away. At (-0.3,-0.3)
// the left and lower arms are both 0.3 away, and the left one is listed first.
TEST_F(DrawDomainTest, FirstTouch_StartsAtTheNearestPointAndItsNearestEdgeFirstOfEqualsWinning) {
    struct Case {
        const char* name;
        Vector3 touch;
        int point;
        int edge;
    } cases[] = {
        {"far outside the figure", {9, 0.5f, 0}, 1, 0},
        {"between the centre and the upper arm: the first point", {0, 1, 0}, 0, 1},
        {"on the centre: all edges equally near, the first", {0, 0, 0}, 0, 0},
        {"left and lower arms equally near: the first of them", {-0.3f, -0.3f, 0}, 0, 2},
    };
    for (const auto& c : cases) {
        Engine::World::Reset();
        Ostrel::Core::IDrawController::SetClassic(&controller);
        // Done after the registration, which still holds because assigning to the object does not
        // change its address.
        controller = FakeController{};
        domain = Engine::GameObject::Create("DrawField")->AddComponent<DrawDomain>();
        Play(Plus());
        domain->PointerDown(1, c.touch);
        EXPECT_EQ(controller.phase, GamePhase::Playing) << c.name;
        EXPECT_EQ(domain->targetPoint.Get(), PointAt(c.point)) << c.name;
        EXPECT_EQ(domain->targetEdge.Get(), EdgeAt(c.edge)) << c.name;
        ASSERT_EQ(controller.starts.size(), 1u) << c.name;
        // The reported start is the place on the edge, not the raw touch: for the first case the
        // finger is far outside the figure.
        EXPECT_EQ(controller.starts[0], EdgeAt(c.edge)->GetMouseOnEdge()) << c.name;
        EXPECT_TRUE(domain->updating) << c.name;
    }
}

TEST_F(DrawDomainTest, FirstTouch_OnlyInPrepareAndWithoutALevelStartsPlayingWithoutAnEdge) {
    Play(Plus());
    // Outside Prepare the touch leaves no trace: no finger is held and no phase change is made.
    controller.phase = GamePhase::Home;
    domain->PointerDown(1, {0, 0, 0});
    EXPECT_FALSE(domain->pressing);
    EXPECT_TRUE(controller.phases.empty());

    controller.phase = GamePhase::Prepare;
    controller.level = nullptr;
    domain->PointerDown(1, {0, 0, 0});
    EXPECT_EQ(controller.phase, GamePhase::Playing);
    EXPECT_FALSE(domain->targetEdge);
    EXPECT_FALSE(domain->updating);
    // With no target edge the move must be harmless, and the lift still counts as a loss because
    // newGameplay is off.
    domain->PointerMove(1, {1, 0, 0});
    domain->PointerUp(1);
    EXPECT_EQ(controller.loses, 1);
}

TEST_F(DrawDomainTest, Stroke_TurnsAtPointsAndReportsTheWinCheckAfterTheLastEdge) {
    Play(PathAndIsland());
    domain->PointerDown(1, {0, 0, 0});
    Drag({0, 0, 0}, {2.1f, 0, 0});
    EXPECT_TRUE(EdgeAt(0)->completed);
    EXPECT_EQ(controller.finished, 1);
    EXPECT_EQ(domain->targetPoint.Get(), PointAt(1));
    EXPECT_EQ(domain->targetEdge.Get(), EdgeAt(1));

    // One drag can run past a point: the end at 4.2 lies beyond C, and the loop stops by itself
    // once C is reached.
    Drag({2.1f, 0, 0}, {4.2f, 0, 0});
    EXPECT_TRUE(EdgeAt(1)->completed);
    EXPECT_EQ(controller.finished, 2);
    // C is a dead end although D-E is left: the decision comes 0.15 s later, input blocked.
    EXPECT_FALSE(domain->targetEdge);
    EXPECT_EQ(controller.phase, GamePhase::Delay);
    float deadEnd = Engine::Time::CurrentTime();
    // Looks at 0.1 s and 0.2 s after the dead end bracket the wait. The 0.4 is the argument for
    // the controller, not part of that wait.
    Seconds(0.1f);
    EXPECT_TRUE(controller.isWinDelays.empty());
    Seconds(0.1f);
    ASSERT_EQ(controller.isWinDelays.size(), 1u);
    EXPECT_FLOAT_EQ(controller.isWinDelays[0], 0.4f);
    EXPECT_NEAR(controller.isWinTimes[0] - deadEnd, 0.15f, 0.02f);
    EXPECT_FALSE(domain->updating);
}

TEST_F(DrawDomainTest, Switch_WhileTheNewEdgeIsBarelyDrawnMovesToTheNearerEdgeAndBack) {
    Play(Fork());
    domain->PointerDown(1, {-2, 0, 0});
    // The first edge completes although the finger stops 0.2 short of J, and a leg from J becomes
    // the target at once.
    Drag({-2, 0, 0}, {-0.2f, 0.1f, 0});
    ASSERT_TRUE(EdgeAt(0)->completed);
    Edge* up = EdgeAt(1);
    Edge* down = EdgeAt(3);
    EXPECT_EQ(domain->targetEdge.Get(), up);

    // At (0.3,-0.25) the finger is 0.02 from the line J-W and 0.38 from J-U, and only about 0.09
    // along J-U, so the stroke may still change legs. The next drag ends at the mirrored place and
    // reverses the choice.
    Drag({-0.2f, 0.1f, 0}, {0.3f, -0.25f, 0});
    EXPECT_EQ(domain->targetEdge.Get(), down);
    EXPECT_EQ(up->GetProgress(), 0.0f);
    Drag({0.3f, -0.25f, 0}, {0.3f, 0.25f, 0});
    EXPECT_EQ(domain->targetEdge.Get(), up);
    EXPECT_EQ(down->GetProgress(), 0.0f);

    // Past half of the edge the stroke stays on it, whatever the finger does.
    Drag({0.3f, 0.25f, 0}, {1.4f, 1.05f, 0});
    // (1.4,1.05) is 1.75 along J-U, or 70% of it. Near (2,-0.3) the finger is 0.96 from J-W and
    // 1.44 from J-U, so by distance alone the stroke would switch.
    Vector3 nearDown{2.0f, -0.3f, 0};
    Drag({1.4f, 1.05f, 0}, nearDown);
    ASSERT_GT(up->GetProgress(), 0.5f);
    ASSERT_LT(down->DistanceFromAPointToThis(nearDown), up->DistanceFromAPointToThis(nearDown));
    EXPECT_EQ(domain->targetEdge.Get(), up);
    // Still only S-J: the leg J-U is well drawn but not completed.
    EXPECT_EQ(controller.finished, 1);
}

TEST_F(DrawDomainTest, Lift_LosesInTheClassicRuleExceptAfterTheStrokeEnded) {
    Play(PathAndIsland());
    domain->PointerDown(1, {0, 0, 0});
    Drag({0, 0, 0}, {1, 0, 0});
    domain->PointerUp(1);
    EXPECT_EQ(controller.loses, 1);
    EXPECT_FALSE(domain->updating);
    EXPECT_FALSE(domain->pressing);
    // -1 means that no finger holds the stroke.
    EXPECT_EQ(domain->pointID, -1);

    domain->ResetDrawField();
    // The first stroke left this edge half drawn, so it is reset on its own before the second one.
    EdgeAt(0)->ResetEdge();
    // Saved because the fresh controller below has no level. The replacement is needed to get back
    // to Prepare, as the lost stroke left the phase at Playing.
    Level* level = controller.level;
    controller = FakeController{};
    controller.level = level;
    domain->PointerDown(1, {0, 0, 0});
    Drag({0, 0, 0}, {4.2f, 0, 0});
    ASSERT_EQ(controller.phase, GamePhase::Delay);
    // In Delay the stroke is already over, so the lift neither loses nor cancels the pending win
    // check.
    domain->PointerUp(1);
    Seconds(0.3f);
    EXPECT_EQ(controller.loses, 0);
    EXPECT_EQ(controller.isWinDelays.size(), 1u);
}

// The times add up from the lift: drawing still updates at 0.1 s and has stopped by 0.2 s, the pen
// does not wobble by 3.0 s but has done so once by 3.3 s. The phase stays Playing throughout,
// which leaves the stroke open to be resumed.
TEST_F(DrawDomainTest, Lift_InResumeModePausesThenWobblesThePen) {
    Play(PathAndIsland(), true);
    domain->PointerDown(1, {0, 0, 0});
    Drag({0, 0, 0}, {1, 0, 0});
    domain->PointerUp(1);
    EXPECT_EQ(controller.loses, 0);
    Seconds(0.1f);
    EXPECT_TRUE(domain->updating);
    Seconds(0.1f);
    EXPECT_FALSE(domain->updating);
    EXPECT_FALSE(sound.on);
    EXPECT_EQ(controller.phase, GamePhase::Playing);
    Seconds(2.8f);
    EXPECT_EQ(controller.penNotiPlays, 0);
    Seconds(0.3f);
    EXPECT_EQ(controller.penNotiPlays, 1);
}

// The limit is inclusive: exactly 0.5 resumes, 0.51 does not. A refusal opens the tip and wobbles
// the pen at once, while a resume closes the tip and stops the wobble.
TEST_F(DrawDomainTest, Resume_WithinHalfAUnitOfThePenGoesOnAndFartherIsRefused) {
    struct Case {
        float offset;
        bool resumes;
    } cases[] = {{0.5f, true}, {0.51f, false}};
    for (const auto& c : cases) {
        Engine::World::Reset();
        Ostrel::Core::IDrawController::SetClassic(&controller);
        Ostrel::Core::IDrawScreen::SetClassic(&screen);
        controller = FakeController{};
        screen = FakeScreen{};
        domain = Engine::GameObject::Create("DrawField")->AddComponent<DrawDomain>();
        Play(PathAndIsland(), true);
        domain->PointerDown(1, {0, 0, 0});
        Drag({0, 0, 0}, {1, 0, 0});
        domain->PointerUp(1);
        // Lets the after-lift routine get going, so the touch below has something to interrupt.
        Frames(2);
        Vector3 pen = domain->curPos;
        Edge* edge = domain->targetEdge.Get();
        float progress = edge->GetProgress();

        domain->PointerDown(2, pen + Vector3{0, c.offset, 0});
        EXPECT_EQ(domain->pressing, c.resumes) << c.offset;
        EXPECT_EQ(screen.closes, c.resumes ? 1 : 0) << c.offset;
        EXPECT_EQ(screen.opens, c.resumes ? 0 : 1) << c.offset;
        EXPECT_EQ(controller.penNotiStops, c.resumes ? 1 : 0) << c.offset;
        EXPECT_EQ(controller.penNotiPlays, c.resumes ? 0 : 1) << c.offset;
        EXPECT_EQ(domain->targetEdge.Get(), edge) << c.offset;
        // Either way the after-lift routine is over: no wobble later.
        Seconds(3.5f);
        EXPECT_EQ(controller.penNotiPlays, c.resumes ? 0 : 1) << c.offset;
        if (c.resumes) {
            EXPECT_TRUE(domain->updating);
            // The resumed stroke belongs to finger 2, so moves sent as finger 1 would not be its
            // own.
            Drag(pen, pen + Vector3{0.5f, 0, 0}, 2);
            EXPECT_GT(edge->GetProgress(), progress) << "the same edge goes on";
        }
    }
}

TEST_F(DrawDomainTest, SecondFinger_ChangesNothingDuringAStroke) {
    Play(Fork());
    domain->PointerDown(1, {-2, 0, 0});
    Drag({-2, 0, 0}, {-1, 0, 0});
    Edge* edge = domain->targetEdge.Get();
    float progress = edge->GetProgress();
    // A copy of the counters and phase list, compared after the second finger is gone.
    auto before = controller;

    domain->PointerDown(2, {2, 1.5f, 0});
    // The second finger is led to J, where following it would finish the current edge, and its
    // lift would lose the stroke if it were taken for finger 1.
    domain->PointerMove(2, {1, 0.75f, 0});
    domain->PointerMove(2, {0, 0, 0});
    domain->PointerUp(2);
    Frames(1);
    EXPECT_EQ(domain->pointID, 1);
    EXPECT_TRUE(domain->pressing);
    EXPECT_EQ(domain->targetEdge.Get(), edge);
    EXPECT_EQ(edge->GetProgress(), progress);
    EXPECT_EQ(controller.loses, before.loses);
    EXPECT_EQ(controller.finished, before.finished);
    EXPECT_EQ(controller.phases, before.phases);
}

TEST_F(DrawDomainTest, PenSound_FollowsTheTipMovementMeasuredEveryTenthOfASecond) {
    Play(PathAndIsland());
    domain->PointerDown(1, {0.2f, 0, 0});
    // Long enough for one check at 0.1 s, which finds the tip where it was.
    Seconds(0.15f);
    EXPECT_EQ(sound.plays, 0) << "the tip has not moved";

    domain->PointerMove(1, {0.5f, 0, 0});
    Frames(1);
    EXPECT_EQ(sound.plays, 0) << "nothing changes between checks";
    // The next check sees the move from 0.2 to 0.5 and starts the sound; the one after it finds
    // the tip still and stops it.
    Seconds(0.1f);
    EXPECT_EQ(sound.plays, 1);
    Seconds(0.1f);
    EXPECT_EQ(sound.stops, 1) << "a still tip stops the sound at the next check";
    EXPECT_EQ(sound.plays, 1);
}

TEST_F(DrawDomainTest, Reset_RightAfterALiftInResumeModeStopsTheDrawingSound) {
    Play(PathAndIsland(), true);
    domain->PointerDown(1, {0, 0, 0});
    Drag({0, 0, 0}, {1, 0, 0});
    // Without a playing sound at this point, the silence asserted later would prove nothing.
    ASSERT_TRUE(sound.on);
    domain->PointerUp(1);
    // Only a few frames into the pause, before the after-lift routine has run its course and
    // switched the sound off itself.
    Frames(3);
    // A hint taken now: the play screen stops the pen wobble, the controller resets the field.
    domain->StopPenNoti();
    domain->ResetDrawField();
    EXPECT_FALSE(sound.on);
    // Runs past the time of the wobble, so a routine that survived the reset would show up in the
    // counts below.
    Seconds(4);
    EXPECT_FALSE(sound.on);
    EXPECT_EQ(controller.penNotiPlays, 0);
    EXPECT_FALSE(domain->updating);
    EXPECT_EQ(domain->pointID, -1);
}

}  // namespace
