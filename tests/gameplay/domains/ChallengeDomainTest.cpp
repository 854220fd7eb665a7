/*
 * Drives a ChallengeDomain through strokes on small hand-made figures and checks which edge it
 * targets, which point rings play and what it reports. A test hands a level to the fake controller
 * with Play, opens a stroke with PointerDown and advances it with PointerMove or Drag. Controller
 * and dots write into one shared log, so the order between ring events and controller calls can be
 * compared. Level and newGameplay have to be set before the first touch, and Fresh has to run
 * before a second figure in the same test.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "gameplay/domains/ChallengeDomain.h"
#include "gameplay/interfaces/IDotEffect.h"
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
using Ostrel::Core::ChallengeDomain;
using Ostrel::Core::Edge;
using Ostrel::Core::IDrawController;
using Ostrel::Core::IDrawScreen;
using Ostrel::Core::Level;
using Ostrel::Core::Point;
using Ostrel::OEnum::GamePhase;

// What the domain tells the controller and the dots, in order ("play 0" is point 0's ring).
using EventLog = std::vector<std::string>;

// Keeps the phase it is given, so a stroke opened by ChangePhase is still seen as Playing by later
// GetGamePhase calls and by Drag. A new one is in Prepare, the phase in which a first touch
// counts.
struct FakeController : IDrawController {
    GamePhase phase = GamePhase::Prepare;
    Level* level = nullptr;
    // Optional: without a log, as in the classic and live controllers further down, Note drops the
    // event.
    EventLog* log = nullptr;
    std::vector<float> isWinDelays, isWinTimes;

    void Note(std::string event) const {
        if (log) log->push_back(std::move(event));
    }
    GamePhase GetGamePhase() const override { return phase; }
    void ChangePhase(GamePhase p) override {
        phase = p;
        Note(p == GamePhase::Playing ? "playing" : p == GamePhase::Delay ? "delay" : "other phase");
    }
    Level* GetCurrentLevel() const override { return level; }
    void FinishOneEdge() override { Note("finish"); }
    void StartDrawLevel(Vector3) override { Note("start"); }
    void UpdateLevelPencil(Vector3) override {}
    // Not logged: the call arrives some time after the last edge, so its argument and the game
    // time are kept instead, one entry per call.
    void IsWin(float delay) override {
        isWinDelays.push_back(delay);
        isWinTimes.push_back(Engine::Time::CurrentTime());
    }
    void LoseImmediately() override { Note("lose"); }
    void PlayPenNoti() override {}
    void StopPenNoti() override {}
};

struct FakeScreen : IDrawScreen {
    int opens = 0;
    void OpenNotification() override { ++opens; }
    void CloseNotification() override {}
};

// A point's ring as the player sees it: pulsing, running out after a stop, or gone.
struct FakeDot : Ostrel::Core::IDotEffect {
    // RunningOut is reached only from Pulsing, so stopping a ring that is not pulsing leaves its
    // state alone. ClearEffect leads to None from any state.
    enum class Ring { None, Pulsing, RunningOut };
    std::string point;
    // Must not be null: unlike the controller's log, it is written through unchecked.
    EventLog* log;
    Ring ring = Ring::None;

    FakeDot(std::string point_, EventLog* log_) : point(std::move(point_)), log(log_) {}
    void PlayEffect() override {
        ring = Ring::Pulsing;
        log->push_back("play " + point);
    }
    void StopEffect() override {
        if (ring == Ring::Pulsing) ring = Ring::RunningOut;
        log->push_back("stop " + point);
    }
    void ClearEffect() override {
        ring = Ring::None;
        log->push_back("clear " + point);
    }
    void ClearDot() override {}
    void SetDotColor(Engine::Color) override {}
};

// An edge between two points of a figure, straight unless it passes through `via`.
struct Link {
    int a, b;
    // Control points between the two ends, in order from a to b; empty gives a straight edge.
    std::vector<Vector3> via = {};
};

// Edges between dotted points, in edge order (points numbered in order of first use).
Ostrel::Core::LevelRecord Figure(std::vector<Vector3> points, std::vector<Link> links) {
    Ostrel::Core::LevelRecord level;
    level.name = "Figure";
    for (const auto& p : points) level.points.push_back({p, true, {}});
    for (const auto& link : links) {
        Ostrel::Core::EdgeRecord edge;
        edge.leftPoint = link.a;
        edge.rightPoint = link.b;
        // The list runs from the left point through `via` to the right one: for the bowed edge in
        // Junction, (0,0), (-0.3,0.7), (-2,0). Indices are not checked against `points`.
        edge.controlPoints.push_back(points[static_cast<size_t>(link.a)]);
        edge.controlPoints.insert(edge.controlPoints.end(), link.via.begin(), link.via.end());
        edge.controlPoints.push_back(points[static_cast<size_t>(link.b)]);
        level.edges.push_back(edge);
    }
    // Comes last because it works on the completed lists of points and edges.
    Ostrel::Core::LevelBaker::BuildLevel(level);
    return level;
}

// O(0,0) with an edge to W(-2,0), bowed up towards the finger at (0.15,0.4) but with its chord
// the nearer, listed before a straight edge to E(4,0).
const Link kBowToWest{0, 1, {{-0.3f, 0.7f, 0}}};
Ostrel::Core::LevelRecord Junction() {
    return Figure({{0, 0, 0}, {-2, 0, 0}, {4, 0, 0}}, {kBowToWest, {0, 2}});
}

// The junction reached from S(0.9,2.4), on the line through O and (0.15,0.4).
Ostrel::Core::LevelRecord ApproachedJunction() {
    // 2.4 / 0.9 and 0.4 / 0.15 are both about 2.67, hence the common line. The extra point shifts
    // the junction to index 1 and its bowed and straight edges to 1 and 2, as the case table in
    // the ranking test expects.
    return Figure({{0.9f, 2.4f, 0}, {0, 0, 0}, {-2, 0, 0}, {4, 0, 0}},
                  {{0, 1}, {1, 2, kBowToWest.via}, {1, 3}});
}

// O(0,0) with edges to R(2,0) and T(0,2): a finger in the quarter between lies in both spans.
Ostrel::Core::LevelRecord RightAngle() {
    // For a finger at (x,y) beside both edges, the distance to the first is y and to the second x,
    // so x equal to y is a tie.
    return Figure({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, {{0, 1}, {0, 2}});
}

// A line A(0,0) - B(2,0) - C(4,0) and, apart from it, D(0,3) - E(2,3).
Ostrel::Core::LevelRecord PathAndIsland() {
    return Figure({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {0, 3, 0}, {2, 3, 0}}, {{0, 1}, {1, 2}, {3, 4}});
}

class ChallengeDomainTest : public Testing::WorldFixture {
protected:
    EventLog log;
    FakeController controller;
    FakeScreen screen;
    // Held through pointers because the installer hands out raw ones, which have to stay valid
    // while the vector grows. The tests read creation order as point order.
    std::vector<std::unique_ptr<FakeDot>> dots;
    ChallengeDomain* domain = nullptr;

    void SetUp() override {
        WorldFixture::SetUp();
        Ostrel::Core::IDotEffect::SetInstaller([this](Engine::GameObject* go) {
            // Level points are named "Point<index>"; the log keeps only the index.
            dots.push_back(std::make_unique<FakeDot>(go->name.substr(5), &log));
            return dots.back().get();
        });
        Fresh();
    }
    void TearDown() override {
        // The installed lambda captures this fixture, so it must not stay behind when the fixture
        // is gone.
        Ostrel::Core::IDotEffect::SetInstaller(nullptr);
        WorldFixture::TearDown();
    }

    // A new world with the fakes registered and an idle draw field.
    void Fresh() {
        // The old world goes first, while the dots handed to its points still exist. The reset
        // also empties the controller and screen slots, so both are registered again below.
        Engine::World::Reset();
        log.clear();
        dots.clear();
        // This wipes the level and the log pointer too, hence the next line.
        controller = FakeController{};
        controller.log = &log;
        screen = FakeScreen{};
        IDrawController::SetChallenge(&controller);
        IDrawScreen::SetChallenge(&screen);
        domain = Engine::GameObject::Create("DrawField")->AddComponent<ChallengeDomain>();
    }

    // The controller gets only a plain pointer to the level, which is stale after the next world
    // reset. With newGameplay set, a lift pauses the stroke instead of losing it.
    void Play(const Ostrel::Core::LevelRecord& record, bool newGameplay = false) {
        controller.level = Ostrel::Core::LevelTemplate::Build(record)->GetComponent<Level>();
        domain->newGameplay = newGameplay;
    }
    Edge* EdgeAt(int i) const { return controller.level->listEdges[static_cast<size_t>(i)].Get(); }
    Point* PointAt(int i) const { return controller.level->listPoints[static_cast<size_t>(i)].Get(); }

    // Moves the stroke's finger from `from` to `to` in steps of about 0.1, a frame after each,
    // until the stroke ends.
    void Drag(Vector3 from, Vector3 to) {
        float length = Vector3::Distance(from, to);
        // The division truncates, so a length of 0.25 gives two steps of 0.125. The lower bound of
        // 1 keeps a zero-length drag from dividing by zero.
        int steps = std::max(1, static_cast<int>(length / 0.1f));
        for (int i = 1; i <= steps && controller.phase == GamePhase::Playing; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(steps);
            domain->PointerMove(1, from + (to - from) * t);
            Frames(1);
        }
    }
    // Empties the log while returning it, so a comparison covers only the events since the
    // previous call.
    EventLog TakeLog() { return std::exchange(log, {}); }
};

// The finger is 0.15 behind the start of chord O-W, but 0.4 above O-E and within its span. Taking
// the smaller number would choose the bowed edge; being inside a span has to count first, both on
// a first touch and at a turn.
TEST_F(ChallengeDomainTest, Ranking_AFingerInsideAChordSpanBeatsACloserChordOutsideIt) {
    const Vector3 finger{0.15f, 0.4f, 0};
    struct Case {
        const char* name;
        Ostrel::Core::LevelRecord figure;
        std::optional<Vector3> strokeFrom;  // none: the finger's first touch is at the junction
        int junction;
        // The outside edge has the lower index in both cases, so winning by list order is ruled
        // out as well.
        int outside;
        int expected;
    } cases[] = {
        {"first edge at the first point", Junction(), std::nullopt, 0, 0, 1},
        {"next edge at the point just reached", ApproachedJunction(), Vector3{0.9f, 2.4f, 0}, 1, 1, 2},
    };
    for (const auto& c : cases) {
        Fresh();
        Play(c.figure);
        if (c.strokeFrom) {
            domain->PointerDown(1, *c.strokeFrom);
            // One move is enough: the finger has covered about 2.14 of the 2.56 from S to O, which
            // completes the edge, and the same call already picks the next one.
            domain->PointerMove(1, finger);
            ASSERT_TRUE(EdgeAt(0)->completed) << c.name;
        } else {
            domain->PointerDown(1, finger);
        }
        // These asserts guard the setup: if the outside edge were not the closer one by both
        // measures, a plain nearest rule would pass the test too.
        auto outside = EdgeAt(c.outside)->DistanceFromAPointToStraight(finger);
        auto inside = EdgeAt(c.expected)->DistanceFromAPointToStraight(finger);
        ASSERT_FALSE(outside.isInEdge);
        ASSERT_TRUE(inside.isInEdge);
        ASSERT_LT(outside.value, inside.value) << "the outside chord is the closer one";
        ASSERT_LT(EdgeAt(c.outside)->DistanceFromAPointToThis(finger),
                  EdgeAt(c.expected)->DistanceFromAPointToThis(finger))
            << "and the outside edge's samples are nearer too";

        EXPECT_EQ(domain->targetPoint.Get(), PointAt(c.junction)) << c.name;
        EXPECT_EQ(domain->targetEdge.Get(), EdgeAt(c.expected)) << c.name;
    }

    Fresh();
    Play(RightAngle());
    domain->PointerDown(1, {0.3f, 0.3f, 0});
    EXPECT_EQ(domain->targetEdge.Get(), EdgeAt(0)) << "equally ranked: the first in the point's list";
}

// Chord O-U runs along (0.6,0.8), so a finger at x -0.05 is inside its span once -0.03 + 0.8y is
// above zero. Between the last two steps y goes from -0.1 to 0.1 and that sum from -0.11 to 0.05.
TEST_F(ChallengeDomainTest, Switch_ToAnInsideCandidateOnTheFirstMoveThatPutsTheFingerInItsSpan) {
    // O(0,0) to R(2,0), and O to U(1.2,1.6), whose chord span a finger left of O enters above
    // y 0.0375; that edge leaves O heading away from the finger before it bends up.
    Play(Figure({{0, 0, 0}, {2, 0, 0}, {1.2f, 1.6f, 0}}, {{0, 1}, {0, 2, {{1.0f, -0.6f, 0}}}}));
    // Here both spans contain the finger, and O-R wins with a distance of 0.1 against 0.46 to
    // chord O-U.
    domain->PointerDown(1, {0.5f, -0.1f, 0});
    ASSERT_EQ(domain->targetEdge.Get(), EdgeAt(0));

    // The steps form one stroke, so their order matters: each starts with the edge the previous
    // one left current.
    struct Step {
        Vector3 finger;
        int edge;
    } steps[] = {
        {{-0.05f, -0.3f, 0}, 0},  // behind O: both outside, the current edge's chord nearer
        {{-0.05f, -0.1f, 0}, 0},
        {{-0.05f, 0.1f, 0}, 1},  // inside U's span, although farther across than O-R lies beyond
    };
    for (const auto& s : steps) {
        if (s.edge == 1) {
            ASSERT_GT(EdgeAt(1)->DistanceFromAPointToStraight(s.finger).value,
                      EdgeAt(0)->DistanceFromAPointToStraight(s.finger).value);
            ASSERT_GT(EdgeAt(1)->DistanceFromAPointToThis(s.finger),
                      EdgeAt(0)->DistanceFromAPointToThis(s.finger))
                << "its samples are farther too";
        }
        domain->PointerMove(1, s.finger);
        EXPECT_EQ(domain->targetEdge.Get(), EdgeAt(s.edge)) << s.finger.x << "," << s.finger.y;
    }
}

// At (0.3,0.35) the distances are 0.35 to O-R and 0.3 to O-T, so the stroke moves over; (0.35,0.3)
// brings it back. The diagonal is visited once with either edge current, which tells staying on a
// tie from preferring the first in the list.
TEST_F(ChallengeDomainTest, Switch_BetweenInsideCandidatesOnlyToAStrictlySmallerDistance) {
    Play(RightAngle());
    domain->PointerDown(1, {0.5f, 0.2f, 0});
    ASSERT_EQ(domain->targetEdge.Get(), EdgeAt(0));
    const Vector3 diagonal{0.3f, 0.3f, 0};
    // Exact equality is needed, since a rounding difference would turn the tie steps into ordinary
    // comparisons.
    ASSERT_EQ(EdgeAt(0)->DistanceFromAPointToStraight(diagonal).value,
              EdgeAt(1)->DistanceFromAPointToStraight(diagonal).value);

    struct Step {
        Vector3 finger;
        int edge;
    } steps[] = {
        {diagonal, 0},  // equal: the current edge stays
        {{0.3f, 0.35f, 0}, 1},
        {diagonal, 1},  // equal again, the other edge now current
        {{0.35f, 0.3f, 0}, 0},
    };
    for (const auto& s : steps) {
        domain->PointerMove(1, s.finger);
        EXPECT_EQ(domain->targetEdge.Get(), EdgeAt(s.edge)) << s.finger.x << "," << s.finger.y;
    }
    EXPECT_EQ(EdgeAt(1)->GetProgress(), 0.0f) << "the edge given up is reset";
}

TEST_F(ChallengeDomainTest, Rings_PulseOnlyAtThePointWhereTheCurrentEdgeBegan) {
    Play(PathAndIsland());
    domain->PointerDown(1, {0, 0, 0});
    EXPECT_EQ(TakeLog(), (EventLog{"playing", "play 0", "start"}));

    // The end at 2.1 lies past B. The ring moves from A to B before the edge is reported as
    // finished.
    Drag({0, 0, 0}, {2.1f, 0, 0});
    EXPECT_EQ(TakeLog(), (EventLog{"stop 0", "play 1", "finish"}));

    // No edge follows at C, yet its ring still starts; the change to Delay comes last and ends the
    // drag.
    Drag({2.1f, 0, 0}, {4.2f, 0, 0});
    EXPECT_EQ(TakeLog(), (EventLog{"stop 1", "play 2", "finish", "delay"}));
    using Ring = FakeDot::Ring;
    std::vector<Ring> rings;
    for (const auto& d : dots) rings.push_back(d->ring);
    EXPECT_EQ(rings,
              (std::vector<Ring>{Ring::RunningOut, Ring::RunningOut, Ring::Pulsing, Ring::None, Ring::None}))
        << "after a dead end the point reached keeps pulsing";
}

// At x 2.5 the stroke is past B, so A's ring is running out and B's is pulsing. A loss clears all
// five points, including those whose ring never played.
TEST_F(ChallengeDomainTest, Lift_ALostStrokeClearsEveryRingBeforeTheLossAndAPauseKeepsThem) {
    struct Case {
        bool newGameplay;
        EventLog afterLift;
    } cases[] = {
        {false, {"clear 0", "clear 1", "clear 2", "clear 3", "clear 4", "lose"}},
        {true, {}},
    };
    for (const auto& c : cases) {
        Fresh();
        Play(PathAndIsland(), c.newGameplay);
        domain->PointerDown(1, {0, 0, 0});
        Drag({0, 0, 0}, {2.5f, 0, 0});
        ASSERT_EQ(domain->targetPoint.Get(), PointAt(1));
        TakeLog();

        domain->PointerUp(1);
        // Gives delayed events time to arrive, so the empty log of the pause case also rules out a
        // late one.
        Seconds(0.5f);
        EXPECT_EQ(TakeLog(), c.afterLift) << c.newGameplay;
        bool anyVisible = false;
        for (const auto& d : dots) anyVisible |= d->ring != FakeDot::Ring::None;
        EXPECT_EQ(anyVisible, c.newGameplay) << c.newGameplay;
    }
}

TEST_F(ChallengeDomainTest, Win_IsAskedWithAThreeTenthsDelayFifteenHundredthsAfterTheLastEdge) {
    Play(Figure({{0, 0, 0}, {2, 0, 0}}, {{0, 1}}));
    domain->PointerDown(1, {0, 0, 0});
    Drag({0, 0, 0}, {2.1f, 0, 0});
    ASSERT_EQ(controller.phase, GamePhase::Delay);
    // Drag runs a frame after the finishing move, so this reading can lag the real moment
    // slightly; the tolerance of 0.02 allows for that.
    float lastEdge = Engine::Time::CurrentTime();
    // The looks at 0.1 s and 0.2 s bracket the wait of 0.15 s. The 0.3 is separate: it is only the
    // argument passed to IsWin.
    Seconds(0.1f);
    EXPECT_TRUE(controller.isWinDelays.empty());
    Seconds(0.1f);
    ASSERT_EQ(controller.isWinDelays.size(), 1u);
    EXPECT_FLOAT_EQ(controller.isWinDelays[0], 0.3f);
    EXPECT_NEAR(controller.isWinTimes[0] - lastEdge, 0.15f, 0.02f);
}

// Components as well as fakes, so they are destroyed with their game object, which a plain fake
// cannot show.
struct LiveController : Engine::Behaviour, FakeController {};
struct LiveScreen : Engine::Behaviour, FakeScreen {};

TEST_F(ChallengeDomainTest, Registration_TheChallengeSlotsStandApartAndEmptyWithTheirObject) {
    FakeController classic;
    FakeScreen classicScreen;
    IDrawController::SetClassic(&classic);
    IDrawScreen::SetClassic(&classicScreen);
    Play(PathAndIsland(), true);
    domain->PointerDown(1, {0, 0, 0});
    Drag({0, 0, 0}, {1, 0, 0});
    domain->PointerUp(1);
    // The pen rests near (1,0), over 3 units away. The bubble must open on the challenge screen
    // only, although a classic one is registered too.
    domain->PointerDown(1, {0, 3, 0});  // far from the pen: refused, with the tip bubble
    EXPECT_EQ(screen.opens, 1);
    EXPECT_EQ(classicScreen.opens, 0);
    EXPECT_EQ(classic.phase, GamePhase::Prepare);

    auto* holder = Engine::GameObject::Create("ChallengeScene");
    auto* live = holder->AddComponent<LiveController>();
    auto* liveScreen = holder->AddComponent<LiveScreen>();
    IDrawController::SetChallenge(live);
    IDrawScreen::SetChallenge(liveScreen);
    ASSERT_EQ(IDrawController::Challenge(), live);
    ASSERT_EQ(IDrawScreen::Challenge(), liveScreen);
    Engine::Object::DestroyImmediate(holder);
    EXPECT_EQ(IDrawController::Challenge(), nullptr);
    EXPECT_EQ(IDrawScreen::Challenge(), nullptr);
    // A touch exactly on the pen rules out distance as the reason for the refusal.
    domain->PointerDown(2, domain->curPos);
    EXPECT_FALSE(domain->pressing) << "no controller: a touch on the pen is ignored";

    IDrawController::SetChallenge(&controller);
    IDrawScreen::SetChallenge(&screen);
    // The plain fakes are still alive here, so it is the reset itself that empties the slots. It
    // also drops the pointer to `classic`, a local of this test.
    Engine::World::Reset();
    EXPECT_EQ(IDrawController::Challenge(), nullptr);
    EXPECT_EQ(IDrawScreen::Challenge(), nullptr);
    EXPECT_EQ(IDrawController::Classic(), nullptr);
}

}  // namespace
