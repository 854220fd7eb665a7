/*
 * Checks how a drawn edge follows the finger: projecting it on a segment, placing the tip,
 * measuring the drawn length and deciding when the edge is done. MakeEdge gives a rig of the edge,
 * its two end points and the line that shows it; AlongX lays samples on the x axis, so lengths can
 * be read off the coordinates. A stroke begins with DrawFirstTime, which takes its direction from
 * the end point given, and goes on with DrawFollowFinger, which can finish it.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "gameplay/level/LineSmoother.h"
#include "tests/gameplay/LevelFixtures.h"
#include "tests/support/WorldFixture.h"

namespace {

using Engine::Vector3;
using Ostrel::OStruct::EdgeCompareStruct;
using Ostrel::OStruct::EdgeTwoCompareStruct;
using Testing::AlongX;
using Testing::MakeEdge;

class EdgeTest : public Testing::WorldFixture {};

// cd is the distance from the finger to the segment's line. ck runs along that line, from the
// start while the finger is inside and from the nearer end outside: at (3, 0.5) on a segment from
// 0 to 2 it is 3 - 2 = 1. A segment without length has no line, so cd is 0 and ck is the plain
// distance to its one point.
struct SegmentCase {
    const char* name;
    Vector3 point, start, end;
    bool inside;
    float cd, ck, angle;
};

TEST_F(EdgeTest, Edge_SegmentTestClassifiesTheFingerAgainstOneSegment) {
    const float root2 = std::sqrt(2.0f);
    const SegmentCase cases[] = {
        {"above the middle", {1, 1}, {0, 0}, {2, 0}, true, 1, 1, 45},
        {"below the middle", {1, -1}, {0, 0}, {2, 0}, true, 1, 1, -45},
        {"behind the start", {-1, 1}, {0, 0}, {2, 0}, false, 1, 1, 135},
        {"beyond the end", {3, 0.5f}, {0, 0}, {2, 0}, false, 0.5f, 1, 9.46232f},
        {"on the start", {0, 0}, {0, 0}, {2, 0}, true, 0, 0, 0},
        {"exactly on the end counts inside", {2, 0}, {0, 0}, {2, 0}, true, 0, 2, 0},
        {"zero-length segment", {1, 1}, {1, 0}, {1, 0}, false, 0, 1, 0},
        {"zero-length, finger aside", {1, 1}, {0, 0}, {0, 0}, false, 0, root2, 0},
    };
    auto rig = MakeEdge(AlongX({0, 1}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EdgeTwoCompareStruct r = rig.edge->DistanceFromAPointToLineOfTwoPoint(c.point, c.start, c.end);
        EXPECT_EQ(r.isInEdge, c.inside);
        EXPECT_NEAR(r.cd, c.cd, 1e-5f);
        EXPECT_NEAR(r.ck, c.ck, 1e-5f);
        EXPECT_NEAR(rig.edge->n_angle, c.angle, 1e-3f);
    }
}

// The middle sample at (1, 1) is ignored: only the line from (0, 0) to (2, 0) counts. Outside it
// the value is the overshoot along the line, 1 for (3, 0.25), and the sideways 0.25 is dropped.
TEST_F(EdgeTest, Edge_DistanceToStraightMeasuresAgainstTheEndToEndLine) {
    auto rig = MakeEdge({{0, 0}, {1, 1}, {2, 0}});
    struct {
        Vector3 point;
        bool inside;
        float value;
    } cases[] = {{{1, 0.5f}, true, 0.5f}, {{-1, 0}, false, 1}, {{3, 0.25f}, false, 1}, {{1, -2}, true, 2}};
    for (const auto& c : cases) {
        EdgeCompareStruct r = rig.edge->DistanceFromAPointToStraight(c.point);
        EXPECT_EQ(r.isInEdge, c.inside);
        EXPECT_NEAR(r.value, c.value, 1e-5f);
        EXPECT_EQ(r.closetPoint, 0.0f);
    }
}

TEST_F(EdgeTest, Edge_DistanceToThisUsesTheLineForTwoSamplesAndInnerSamplesOtherwise) {
    auto two = MakeEdge(AlongX({0, 2}));
    EXPECT_NEAR(two.edge->DistanceFromAPointToThis({5, 1}), 1.0f,
                1e-5f);  // beyond the end: the line still counts
    auto three = MakeEdge(AlongX({0, 1, 2}));
    EXPECT_NEAR(three.edge->DistanceFromAPointToThis({0, 0}), 1.0f, 1e-6f);  // the end samples are left out
    auto none = MakeEdge(AlongX({0, 2}));
    none.edge->pointCount = 1;
    EXPECT_EQ(none.edge->DistanceFromAPointToThis({0, 0}), 9999.0f);
}

// lastIndex is the last whole sample the stroke has reached in its direction, not always the
// nearest: right to left at 2.3 it is 3. lastDist is the gap from there to the tip, 0.7, and drawn
// is the length from the starting end, 4 - 2.3 = 1.7. The line holds the whole samples and then
// the tip, here 4, 3 and 2.3, so 3 positions; a tip that falls on a sample is still added.
struct TipCase {
    const char* name;
    std::vector<Vector3> samples;
    bool leftToRight;
    Vector3 finger;
    int lastIndex;
    Vector3 tip;
    float lastDist;
    float drawn;
    int linePositions;
};

TEST_F(EdgeTest, Edge_TipRulesPlaceTheTipOnTheNearestPartOfTheCurve) {
    const auto straight = AlongX({0, 1, 2, 3, 4});
    const std::vector<Vector3> corner = {{0, 0}, {1, 0}, {1, 1}};
    const TipCase cases[] = {
        {"LTR inside the segment after the nearest sample",
         straight,
         true,
         {2.3f, -0.1f},
         2,
         {2.3f, 0},
         0.3f,
         2.3f,
         4},
        {"LTR halfway, equal nearest samples", straight, true, {1.5f, 0.2f}, 1, {1.5f, 0}, 0.5f, 1.5f, 3},
        {"LTR on a shared sample: no partial piece", straight, true, {2, 0}, 2, {2, 0}, 0, 2, 4},
        {"LTR outside both segments at a corner", corner, true, {1.5f, -0.5f}, 1, {1, 0}, 0, 1, 3},
        {"RTL inside the segment before the nearest sample",
         straight,
         false,
         {2.3f, 0.1f},
         3,
         {2.3f, 0},
         0.7f,
         1.7f,
         3},
        {"RTL inside the segment after the nearest sample",
         straight,
         false,
         {0.7f, 0},
         1,
         {0.7f, 0},
         0.3f,
         3.3f,
         5},
        {"RTL beyond the left end", straight, false, {-0.5f, 0}, 0, {0, 0}, 0, 4, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto rig = MakeEdge(c.samples);
        rig.edge->DrawFirstTime(c.finger, c.leftToRight ? rig.left : rig.right);
        EXPECT_EQ(rig.edge->isLeftToRight, c.leftToRight);
        EXPECT_EQ(rig.edge->m_lastIndex, c.lastIndex);
        EXPECT_NEAR(rig.edge->m_lastPoint.x, c.tip.x, 1e-5f);
        EXPECT_NEAR(rig.edge->m_lastPoint.y, c.tip.y, 1e-5f);
        EXPECT_NEAR(rig.edge->m_lastDist, c.lastDist, 1e-5f);
        EXPECT_NEAR(rig.edge->currentLength, c.drawn, 1e-5f);
        EXPECT_EQ(rig.line->positionCount(), c.linePositions);
        EXPECT_EQ(rig.line->GetPosition(c.linePositions - 1), rig.edge->GetMouseOnEdge());
    }
}

TEST_F(EdgeTest, Edge_FingerBeyondTheLastSampleGivesProgressExactlyOneAndFinishes) {
    auto arc = Brisel::LineSmoother::SmoothLine({{0, 0}, {0.7f, 0.9f}, {1.9f, 0.4f}, {2.2f, -0.8f}}, 0.15f);
    for (bool leftToRight : {true, false}) {
        SCOPED_TRACE(leftToRight ? "left to right" : "right to left");
        auto rig = MakeEdge(arc);
        Vector3 start = leftToRight ? arc.front() : arc.back();
        Vector3 beyond = leftToRight ? arc.back() + (arc.back() - arc[arc.size() - 2]) * 3.0f
                                     : arc.front() + (arc.front() - arc[1]) * 3.0f;
        rig.edge->DrawFirstTime(start, leftToRight ? rig.left : rig.right);
        rig.edge->DrawFollowFinger(beyond);
        // The equality is exact: the length summed along the stroke must match totalLength to the
        // last bit in both directions, and floats added in another order could round differently.
        EXPECT_EQ(rig.edge->m_newLength / rig.edge->totalLength, 1.0f);
        EXPECT_TRUE(rig.edge->completed);
        EXPECT_EQ(rig.line->positionCount(), static_cast<int>(arc.size()));
        EXPECT_EQ(rig.line->GetPosition(0), start);
    }
}

// DrawFirstTime sets the progress but does not finish the edge, so a caller that relies on
// completed has to run CheckCompleted after it.
TEST_F(EdgeTest, Edge_DrawFirstTimeBeyondTheEndLeavesFinishingToTheNextCheck) {
    auto rig = MakeEdge(AlongX({0, 0.5f, 1, 1.5f}));
    rig.edge->DrawFirstTime({5, 0}, rig.left);
    EXPECT_EQ(rig.edge->GetProgress(), 1.0f);
    EXPECT_FALSE(rig.edge->completed);
    EXPECT_TRUE(rig.edge->CheckCompleted());
    EXPECT_TRUE(rig.edge->completed);
}

// Below a total of 3, more than 0.8 of the length must be drawn; from 3 on, less than 0.6 may be
// missing. At 2.5 the limit is 2.0 and at 10 it is 9.4, and merely reaching it is not enough. At 3
// both rules give 2.4, and 2.4f passes because its float value lies slightly above 2.4.
TEST_F(EdgeTest, Edge_FinishesWhenFourFifthsOfAShortEdgeOrAllButSixTenthsOfALongOneIsDrawn) {
    struct {
        float total, drawn;
        bool done;
    } cases[] = {
        {2.5f, 2.0f, false}, {2.5f, 2.0000002f, true}, {2.9999998f, 2.4f, true}, {3.0f, 2.39f, false},
        {3.0f, 2.4f, true},  {10.0f, 9.4f, false},     {10.0f, 9.400001f, true},
    };
    auto rig = MakeEdge(AlongX({0, 1}));
    for (const auto& c : cases) {
        rig.edge->totalLength = c.total;
        rig.edge->currentLength = c.drawn;
        EXPECT_EQ(rig.edge->CanDone(), c.done) << "total " << c.total << " drawn " << c.drawn;
    }
}

TEST_F(EdgeTest, Edge_FollowingTheFingerFinishesOnlyPastTheThreshold) {
    std::vector<float> xs;
    // Eleven samples make a length of 10, so the limit is 10 - 0.6 = 9.4: the finger at 9.3 or 9.4
    // leaves the edge open, and 9.41 finishes it.
    for (int i = 0; i <= 10; ++i) xs.push_back(static_cast<float>(i));
    auto rig = MakeEdge(AlongX(xs));
    rig.edge->DrawFirstTime({0.2f, 0}, rig.left);
    rig.edge->DrawFollowFinger({9.3f, 0.1f});
    rig.edge->DrawFollowFinger({5.2f, 0.1f});  // going back shortens the line and never finishes
    EXPECT_FALSE(rig.edge->completed);
    EXPECT_NEAR(rig.edge->currentLength, 5.2f, 1e-5f);
    EXPECT_EQ(rig.line->positionCount(), 7);
    rig.edge->DrawFollowFinger({9.4f, 0});
    EXPECT_FALSE(rig.edge->completed);
    rig.edge->DrawFollowFinger({9.41f, 0});
    EXPECT_TRUE(rig.edge->completed);
    EXPECT_EQ(rig.edge->GetProgress(), 1.0f);
    EXPECT_EQ(rig.line->positionCount(), 11);
    EXPECT_NEAR(rig.edge->GetMouseOnEdge().x, 9.4f, 1e-5f);  // the pen keeps the last tip
    rig.edge->DrawFollowFinger({1, 0});
    EXPECT_EQ(rig.line->positionCount(), 11);  // a finished edge ignores the finger
}

// A switch needs three things at once: no more than 3 drawn, progress of no more than 0.5 and an
// edge not completed. The third case sits on both limits and passes; each of the others breaks one
// condition.
TEST_F(EdgeTest, Edge_CanSwitchOnlyWhileShortAndAtMostHalfDrawn) {
    struct {
        float drawn, progress;
        bool completed, allowed;
    } cases[] = {{3.1f, 0.3f, false, false},
                 {1.0f, 0.51f, false, false},
                 {3.0f, 0.5f, false, true},
                 {1.0f, 0.2f, true, false}};
    auto rig = MakeEdge(AlongX({0, 1}));
    for (const auto& c : cases) {
        rig.edge->currentLength = c.drawn;
        rig.edge->currentProgress = c.progress;
        rig.edge->completed = c.completed;
        EXPECT_EQ(rig.edge->CanSwitch(), c.allowed) << c.drawn << " " << c.progress;
    }
}

TEST_F(EdgeTest, Edge_RecordOrdersRankInsideFirstAndTiesRankNeither) {
    using Two = EdgeTwoCompareStruct;
    // Compare is true when the left record ranks first. Inside beats outside whatever the
    // distances; two inside are ordered by the second value, two outside by the third. A tie gives
    // false, so an equal record does not displace the one already held.
    EXPECT_TRUE(Two(true, 5, 0).Compare(Two(false, 1, 1)));
    EXPECT_TRUE(Two(true, 1, 9).Compare(Two(true, 2, 0)));
    EXPECT_TRUE(Two(false, 9, 1).Compare(Two(false, 0, 2)));
    EXPECT_FALSE(Two(true, 1, 0).Compare(Two(true, 1, 5)));
    EXPECT_FALSE(Two(true, 1, 0).Compare(Two(true, 1, 0)) || Two(true, 1, 0).Compare(Two(true, 1, 0)));

    using One = EdgeCompareStruct;
    EXPECT_TRUE(One(false, 9, 0).Compare(One(true, 1, 1)));  // closetPoint first
    EXPECT_TRUE(One(true, 9, 1).Compare(One(false, 1, 1)));
    EXPECT_TRUE(One(false, 1, 1).Compare(One(false, 2, 1)));
    EXPECT_FALSE(One(true, 1, 1).Compare(One(true, 1, 1)));
    // CompareStraight leaves the third value out: 5 against 0 does not stop the inside record from
    // winning.
    EXPECT_TRUE(One(true, 9, 5).CompareStraight(One(false, 1, 0)));
    EXPECT_TRUE(One(false, 1, 5).CompareStraight(One(false, 2, 0)));
    EXPECT_FALSE(One(true, 2, 0).CompareStraight(One(true, 2, 7)));
}

// Progress is spread over the 4 steps between the 5 samples: 0.6 * 4 = 2.4 draws samples 0, 1, 2
// and a tip at 2.4, or at 4 - 2.4 = 1.6 from the right. Negative and not-a-number input stay on
// the starting end, and values above 1 stop at the far one, so no index leaves the samples.
TEST_F(EdgeTest, Edge_HintFillIsAFractionOfTheSamplesAndNeverReadsPastTheLast) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct {
        const char* name;
        bool fromLeft;
        float progress;
        int positions;
        Vector3 tip;
    } cases[] = {
        {"whole samples", true, 0.5f, 3, {2, 0}},
        {"partial piece", true, 0.6f, 4, {2.4f, 0}},
        {"from the right end", false, 0.6f, 4, {1.6f, 0}},
        {"complete", true, 1.0f, 5, {4, 0}},
        {"above 1 is held at the last sample", true, 1.7f, 5, {4, 0}},
        {"above 1 from the right", false, 3.0f, 5, {0, 0}},
        {"infinite", true, inf, 5, {4, 0}},
        {"negative", true, -0.5f, 1, {0, 0}},
        {"not a number", false, nan, 1, {4, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto rig = MakeEdge(AlongX({0, 1, 2, 3, 4}));
        Vector3 tip = rig.edge->FillEdgeReturnPos(c.fromLeft ? rig.left : rig.right, c.progress);
        EXPECT_EQ(rig.line->positionCount(), c.positions);
        EXPECT_NEAR(tip.x, c.tip.x, 1e-5f);
        EXPECT_EQ(rig.line->GetPosition(c.positions - 1), tip);
        EXPECT_FLOAT_EQ(rig.line->startWidth, 0.2f);
    }
    auto rig = MakeEdge(AlongX({0, 1, 2}));
    // A point that is not an end of the edge gives no direction, so nothing is drawn and the zero
    // vector comes back.
    auto* stranger = Engine::GameObject::Create("Stranger")->AddComponent<Ostrel::Core::Point>();
    EXPECT_EQ(rig.edge->FillEdgeReturnPos(stranger, 0.5f), Vector3{});
    EXPECT_EQ(rig.line->positionCount(), 0);
}

TEST_F(EdgeTest, Edge_ResetEmptiesTheLineAndClearKeepsTheProgress) {
    auto rig = MakeEdge(AlongX({0, 1, 2, 3}));
    rig.edge->SetScale(2);
    rig.edge->DrawFirstTime({1.5f, 0}, rig.right);
    EXPECT_FLOAT_EQ(rig.line->endWidth, 0.4f);
    // ClearEdge empties only what is shown: the progress of 1.5 / 3 = 0.5 and the right-to-left
    // direction remain until ResetEdge. The two end points outlast both calls.
    rig.edge->ClearEdge();
    EXPECT_EQ(rig.line->positionCount(), 0);
    EXPECT_NEAR(rig.edge->GetProgress(), 0.5f, 1e-6f);
    EXPECT_FALSE(rig.edge->isLeftToRight);
    rig.edge->ResetEdge();
    EXPECT_EQ(rig.edge->GetProgress(), 0.0f);
    EXPECT_TRUE(rig.edge->isLeftToRight);
    EXPECT_EQ(rig.edge->GetMouseOnEdge(), Vector3{});
    EXPECT_EQ(rig.edge->GetAnotherPoint(rig.left), rig.right);
    EXPECT_EQ(rig.edge->GetAnotherPoint(rig.right), rig.left);
}

}  // namespace
