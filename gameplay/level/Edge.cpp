/*
 * Turns a finger position into drawn progress along a sampled curve and writes the drawn part to a
 * line renderer. Generate prepares the samples, the part lengths and the total length that tracing
 * reads. DrawFirstTime fixes the direction from the starting point, and DrawFollowFinger then
 * finds the nearest sample, projects the finger on a neighbouring segment and adds up the length
 * up to there. Close enough to the far end, the edge completes and ignores later finger moves.
 * FillEdgeReturnPos draws a given share for the hint without touching this tracing state.
 */
#include "gameplay/level/Edge.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "gameplay/level/ChordMeasure.h"
#include "gameplay/level/LevelBaker.h"
#include "gameplay/level/Point.h"
#include "gameplay/level/SmoothPoint.h"

namespace Ostrel::Core {
namespace {

using Engine::Vector3;
using OStruct::EdgeCompareStruct;
using OStruct::EdgeTwoCompareStruct;

// The degree round trip is part of the tracing rules, so both factors are single precision.

const EdgeTwoCompareStruct kMissingSegment{false, 999.0f, 999.0f};

// Unit vector from x to y, or zero for a step of 1e-5 or less.
Vector3 Direction(Vector3 x, Vector3 y) {
    return (y - x).Normalized();
}

// Casting a float outside the int range is undefined in C++, so such values and NaN become
// INT_MIN, which the callers clamp to sample 0.
int TruncateToInt(float f) {
    if (!(f > -2147483648.0f && f < 2147483648.0f)) return INT_MIN;
    return static_cast<int>(f);
}

float HoldToUnit(float progress) {
    // The negated test also catches NaN, which would slip through a plain check for less than
    // zero.
    if (!(progress >= 0.0f)) return 0.0f;
    return progress > 1.0f ? 1.0f : progress;
}

}  // namespace

// Guards the raw indexing in the methods below: 5 samples need at least 4 part lengths. The 1 is
// added on the left because subtracting from an unsigned size of 0 would wrap around.
bool Edge::Traceable() const {
    return pointCount >= 2 && pointsInLine.size() >= static_cast<size_t>(pointCount) &&
           partsLength.size() + 1 >= static_cast<size_t>(pointCount);
}

// Returns whether the point lies within the segment's span, its distance across, and its distance
// along or beyond the nearer end. For a segment from (0,0) to (4,0), the point (3,1) gives {true,
// 1, 3} and (6,1) gives {false, 1, 2}. The n_ fields keep the raw measurement for
// DistanceFromAPointToStraight.
EdgeTwoCompareStruct Edge::DistanceFromAPointToLineOfTwoPoint(Vector3 point, Vector3 start, Vector3 end) {
    const ChordMeasure m = MeasureChord(point, start, end);
    n_angle = m.angle;
    n_line = m.line;
    n_ch = m.reach;
    n_ck = m.along;
    n_cd = m.across;
    if (n_ck < 0.0f) return {false, std::fabs(n_cd), -n_ck};
    if (n_ck > n_line) return {false, std::fabs(n_cd), n_ck - n_line};
    return {true, std::fabs(n_cd), n_ck};
}

EdgeCompareStruct Edge::DistanceFromAPointToStraight(Vector3 point) {
    if (!Traceable()) return {false, 9999.0f, 0.0f};
    // Called for the n_ fields it sets, which the ranking below reads; the returned value is not
    // needed.
    DistanceFromAPointToLineOfTwoPoint(point, pointsInLine[0],
                                       pointsInLine[static_cast<size_t>(pointCount - 1)]);
    return RankByChord({n_angle, n_line, n_ch, n_ck, n_cd});
}

float Edge::DistanceFromAPointToThis(Vector3 point) {
    const int n =
        static_cast<int>(std::min(static_cast<size_t>(std::max(pointCount, 0)), pointsInLine.size()));
    if (n < 2) return 9999.0f;
    if (n == 2) return DistanceFromAPointToLineOfTwoPoint(point, pointsInLine[0], pointsInLine[1]).cd;
    float best = 9999.0f;
    // With three or more samples the two end samples are left out: of 5 samples, those at 1, 2 and
    // 3 are measured. The result is the distance to a sample, not to the segments between them,
    // and is at most 9999.
    for (int i = 1; i < n - 1; ++i) {
        float d = Vector3::Distance(point, pointsInLine[static_cast<size_t>(i)]);
        if (d < best) best = d;
    }
    return best;
}

void Edge::CalculateProgress(Vector3 mousePoint) {
    if (!Traceable()) return;
    const int n = pointCount;
    const Vector3* s = pointsInLine.data();
    // The ranking is by planar distance with the first of equal distances kept. The square root
    // is taken only for a sample nearer in squared terms, which gives the same choice: a sample
    // that is not nearer squared cannot be strictly nearer after the root.
    float best = 99999.0f;
    float bestSquared = std::numeric_limits<float>::infinity();
    int nearest = 0;
    for (int i = 0; i < n; ++i) {
        const float dx = s[i].x - mousePoint.x;
        const float dy = s[i].y - mousePoint.y;
        const float squared = dx * dx + dy * dy;
        if (!(squared < bestSquared)) continue;
        const float d = std::sqrt(squared);
        if (d < best) {
            best = d;
            bestSquared = squared;
            nearest = i;
        }
    }
    // Both projections below start from this index, so it has to be stored first.
    m_currentIndex = nearest;
    if (isLeftToRight) {
        CalculateLastPointLTR(mousePoint);
    } else {
        CalculateLastPointRTL(mousePoint);
    }
    const float* parts = partsLength.data();
    float drawn = 0.0f;
    if (isLeftToRight) {
        // From the left, the drawn length is the parts before m_lastIndex plus the piece beyond
        // it. With parts of length 1, index 2 and a piece of 0.5 this gives 2.5.
        for (int j = 0; j < m_lastIndex; ++j) drawn += parts[j];
    } else {
        // From the right, the parts between m_lastIndex and the right end are drawn already. Of 5
        // samples with parts of length 1, index 3 and a piece of 0.5 give 1.5.
        for (int j = m_lastIndex; j <= n - 2; ++j) drawn += parts[j];
    }
    drawn += m_lastDist;
    m_newLength = drawn;
    currentLength = drawn;
    currentProgress = drawn / totalLength;
}

// Projects the finger on the segments after and before the nearest sample. With samples at x = 0,
// 1 and 2 on the axis and the finger at (1.3, 0.2), the sample at 1 is nearest and the segment
// after it holds the finger, so the index is 1, the piece 0.3 and the drawn length 1.3.
void Edge::CalculateLastPointLTR(Vector3 mousePoint) {
    if (!Traceable()) return;
    const int n = pointCount;
    const int i = std::clamp(m_currentIndex, 0, n - 1);
    const Vector3* s = pointsInLine.data();
    EdgeTwoCompareStruct f =
        i < n - 1 ? DistanceFromAPointToLineOfTwoPoint(mousePoint, s[i], s[i + 1]) : kMissingSegment;
    EdgeTwoCompareStruct k =
        i >= 1 ? DistanceFromAPointToLineOfTwoPoint(mousePoint, s[i - 1], s[i]) : kMissingSegment;
    // The segment that spans the finger wins, and of two that do, the one nearer across. An exact
    // tie fails both tests and lands on the sample itself, as does a finger outside both spans,
    // for instance on the outer side of a corner.
    if (k.isInEdge && !(f.isInEdge && k.cd >= f.cd)) {
        m_lastIndex = i - 1;
        m_lastPoint = s[i - 1] + Direction(s[i - 1], s[i]) * k.ck;
        m_lastDist = k.ck;
    } else if (f.isInEdge && !(k.isInEdge && f.cd >= k.cd)) {
        m_lastIndex = i;
        m_lastPoint = s[i] + Direction(s[i], s[i + 1]) * f.ck;
        m_lastDist = f.ck;
    } else {
        m_lastIndex = i;
        m_lastPoint = s[i];
        m_lastDist = 0.0f;
    }
}

// Measures both segments from right to left, so that the piece counts from the end already drawn.
// With samples at x = 0, 1 and 2 and the finger at (1.3, 0.2), the segment from 2 to 1 holds it,
// so the index is 2 and the piece 0.7. No full part lies beyond sample 2, which makes the drawn
// length 0.7.
void Edge::CalculateLastPointRTL(Vector3 mousePoint) {
    if (!Traceable()) return;
    const int n = pointCount;
    const int i = std::clamp(m_currentIndex, 0, n - 1);
    const Vector3* s = pointsInLine.data();
    EdgeTwoCompareStruct a =
        i >= 1 ? DistanceFromAPointToLineOfTwoPoint(mousePoint, s[i], s[i - 1]) : kMissingSegment;
    EdgeTwoCompareStruct b =
        i < n - 1 ? DistanceFromAPointToLineOfTwoPoint(mousePoint, s[i + 1], s[i]) : kMissingSegment;
    if (a.isInEdge && !(b.isInEdge && a.cd >= b.cd)) {
        m_lastIndex = i;
        m_lastPoint = s[i] + Direction(s[i], s[i - 1]) * a.ck;
        m_lastDist = a.ck;
    } else if (b.isInEdge && !(a.isInEdge && b.cd >= a.cd)) {
        m_lastIndex = i + 1;
        m_lastPoint = s[i + 1] + Direction(s[i + 1], s[i]) * b.ck;
        m_lastDist = b.ck;
    } else {
        m_lastIndex = i;
        m_lastPoint = s[i];
        m_lastDist = 0.0f;
    }
}

void Edge::DrawFirstTime(Vector3 mousePoint, Point* startPoint) {
    if (!Traceable()) return;
    // The direction chosen here holds for the following finger moves. A start point other than the
    // left one, null included, draws from the right.
    isLeftToRight = startPoint != nullptr && startPoint == leftPoint.Get();
    CalculateProgress(mousePoint);
    currentProgress = std::clamp(currentProgress, 0.0f, 1.0f);
    DrawVerThree();
}

void Edge::DrawFollowFinger(Vector3 mousePosition) {
    if (completed || !Traceable()) return;
    CalculateProgress(mousePosition);
    // Reads the length CalculateProgress has just stored, so the two must stay in this order.
    if (CanDone()) {
        currentProgress = 1.0f;
        completed = true;
        // Fills the rest of the curve at once, so the line reaches the end point although the
        // finger stopped short of it.
        WriteLine(isLeftToRight, pointCount, nullptr, false);
        return;
    }
    currentProgress = std::clamp(currentProgress, 0.0f, 1.0f);
    DrawVerThree();
}

// Short edges need more than 80 percent, longer ones less than 0.6 left. The two rules meet at
// length 3, where both ask for 2.4; an edge of length 10 needs more than 9.4.
bool Edge::CanDone() const {
    if (totalLength < 3.0f)
        return static_cast<double>(currentLength) > 0.8 * static_cast<double>(totalLength);
    return totalLength - currentLength < 0.6f;
}

bool Edge::CanSwitch() const {
    // The tighter limit decides: an edge of length 4 allows a switch up to 2, one of length 8 up
    // to 3.
    return !completed && currentLength <= 3.0f && currentProgress <= 0.5f;
}

bool Edge::CheckCompleted() {
    // The exact comparison works because the drawing methods clamp progress to 1 or set it to
    // exactly 1. It also completes an edge that the first touch already filled.
    if (currentProgress == 1.0f) {
        completed = true;
        return true;
    }
    return completed;
}

// Writes `count` samples from the chosen end, then the partial tip if one is given. It indexes
// pointsInLine up to pointCount, so callers check Traceable first.
void Edge::WriteLine(bool leftToRight, int count, const Vector3* extra, bool setWidths) {
    Engine::LineRenderer* line = lineRenderer.Get();
    if (!line) return;
    if (setWidths) {
        line->startWidth = lineScale * widthOfThisLine;
        line->endWidth = lineScale * widthOfThisLine;
    }
    const int n = pointCount;
    count = std::clamp(count, 0, n);
    // Room for the whole curve and one tip, the most this method writes.
    line->Reserve(n + 1);
    line->SetPositionCount(count + (extra ? 1 : 0));
    const Vector3* s = pointsInLine.data();
    if (leftToRight) {
        for (int j = 0; j < count; ++j) line->SetPosition(j, s[j]);
    } else {
        for (int j = 0; j < count; ++j) line->SetPosition(j, s[n - 1 - j]);
    }
    if (extra) line->SetPosition(count, *extra);
}

void Edge::DrawVerThree() {
    if (!Traceable()) return;
    // Counts the samples from the drawing end up to m_lastIndex. Of 5 samples, index 3 gives 4
    // from the left, but 2 from the right, namely samples 4 and 3.
    const int count = isLeftToRight ? m_lastIndex + 1 : pointCount - m_lastIndex;
    WriteLine(isLeftToRight, count, &m_lastPoint, true);
    mousePositionOnEdge = m_lastPoint;
}

// Measures progress in sample steps, not in length: with 5 samples, 0.625 gives 2.5, so three
// samples are written and the tip lies halfway to the fourth. Returns that tip, or a zero vector
// when the start point is null or not an end of this edge.
Vector3 Edge::FillEdgeReturnPos(Point* startPoint, float progress) {
    if (!Traceable() || !startPoint) return {};
    bool fromLeft = startPoint == leftPoint.Get();
    if (!fromLeft && startPoint != rightPoint.Get()) return {};
    // The hint may pass a short edge within one update and ask for more than the whole edge.
    progress = HoldToUnit(progress);
    const int n = pointCount;
    const float f = static_cast<float>(n - 1) * progress;
    const int k = std::clamp(TruncateToInt(f), 0, n - 1);
    const float r = f - static_cast<float>(k);
    const Vector3* s = pointsInLine.data();
    auto sample = [&](int j) { return fromLeft ? s[j] : s[n - 1 - j]; };
    // On a sample no tip is needed, and at the last one there is no next sample to blend with.
    if (r == 0.0f || k >= n - 1) {
        WriteLine(fromLeft, k + 1, nullptr, true);
        return sample(k);
    }
    const Vector3 a = sample(k);
    const Vector3 partial = a + (sample(k + 1) - a) * r;
    WriteLine(fromLeft, k + 1, &partial, true);
    return partial;
}

// Redraws from the stored progress and direction, with the same step arithmetic as
// FillEdgeReturnPos, and leaves the line's widths alone.
void Edge::Draw() {
    if (!Traceable()) return;
    const int n = pointCount;
    const float f = static_cast<float>(n - 1) * HoldToUnit(currentProgress);
    const int k = std::clamp(TruncateToInt(f), 0, n - 1);
    const float r = f - static_cast<float>(k);
    const Vector3* s = pointsInLine.data();
    auto sample = [&](int j) { return isLeftToRight ? s[j] : s[n - 1 - j]; };
    if (r > 0.0f && k < n - 1) {
        const Vector3 a = sample(k);
        const Vector3 partial = a + (sample(k + 1) - a) * r;
        WriteLine(isLeftToRight, k + 1, &partial, false);
        mousePositionOnEdge = partial;
    } else {
        WriteLine(isLeftToRight, k + 1, nullptr, false);
        mousePositionOnEdge = sample(k);
    }
}

// Drops the tracing state and the visible line but keeps the samples, so the edge can be traced
// again without Generate.
void Edge::ResetEdge() {
    currentProgress = 0.0f;
    currentLength = 0.0f;
    isLeftToRight = true;
    completed = false;
    ClearEdge();
    mousePositionOnEdge = {};
}

// Hides the line and keeps progress and completion, so Draw can bring the same state back.
void Edge::ClearEdge() {
    if (Engine::LineRenderer* line = lineRenderer.Get()) line->SetPositionCount(0);
}

Point* Edge::GetAnotherPoint(Point* currentPoint) const {
    // Anything but the left point yields the left point, even a point not on this edge; HasPoint
    // tells the two cases apart.
    return currentPoint == leftPoint.Get() ? rightPoint.Get() : leftPoint.Get();
}

bool Edge::HasPoint(Point* checkPoint) const {
    return checkPoint && (checkPoint == leftPoint.Get() || checkPoint == rightPoint.Get());
}

std::vector<Vector3> Edge::GetPositionsWithBeginPoint(Point* beginPoint) const {
    if (!beginPoint) return {};
    if (beginPoint == leftPoint.Get()) return pointsInLine;
    if (beginPoint == rightPoint.Get()) return {pointsInLine.rbegin(), pointsInLine.rend()};
    return {};
}

void Edge::SetMaterial(std::shared_ptr<Engine::Material> newMaterial) {
    Engine::LineRenderer* line = lineRenderer.Get();
    if (!line) return;
    line->sharedMaterial = std::move(newMaterial);
    // White replaces whatever colours the line had, so no earlier tint carries over to the new
    // material.
    line->startColor = Engine::Color::White();
    line->endColor = Engine::Color::White();
}

void Edge::SetScale(float value) {
    // The widths come from the unscaled width, so repeated calls do not add up: with width 0.2, a
    // scale of 1.5 gives 0.3 and a later 1 gives 0.2 again.
    lineScale = value;
    if (Engine::LineRenderer* line = lineRenderer.Get()) {
        line->startWidth = widthOfThisLine * value;
        line->endWidth = widthOfThisLine * value;
    }
}

Engine::LineRenderer* Edge::FindLineRenderer() {
    if (!lineRenderer) lineRenderer = GetComponent<Engine::LineRenderer>();
    return lineRenderer.Get();
}

// Rebuilds the samples from the SmoothPoint components on the direct children, in child order, and
// clears earlier progress, which would not fit the new length. Without such children the positions
// fall back to zero.
void Edge::Generate(float lineWidth) {
    FindLineRenderer();
    ResetEdge();
    widthOfThisLine = lineWidth;
    std::vector<Vector3> controls;
    if (Engine::Transform* t = transform()) {
        for (Engine::Transform* child : t->Children())
            if (auto* smooth = child->gameObject()->GetComponent<SmoothPoint>())
                controls.push_back(smooth->GetPosition());
    }
    pointsInLine = LevelBaker::SmoothSamples(controls, lineSegmentSize);
    pointCount = static_cast<int>(pointsInLine.size());
    leftPointPosition = pointsInLine.empty() ? Vector3{} : pointsInLine.front();
    rightPointPosition = pointsInLine.empty() ? Vector3{} : pointsInLine.back();
    // Fills partsLength and returns the total in one pass, so both belong to the same samples.
    totalLength = LevelBaker::MeasureSamples(pointsInLine, partsLength);
    if (Engine::LineRenderer* line = lineRenderer.Get()) line->Reserve(pointCount + 1);
}

void Edge::SetupEdge(Point* a, Point* b, float lineWidth) {
    leftPoint = a;
    rightPoint = b;
    // The end control points move onto the level points before Generate, which reads the curve
    // from their positions.
    if (SmoothPoint* left = leftSmoothPoint.Get(); left && a)
        left->GetTransform()->SetPosition(a->GetPosition());
    if (SmoothPoint* right = rightSmoothPoint.Get(); right && b)
        right->GetTransform()->SetPosition(b->GetPosition());
    Generate(lineWidth);
}

void Edge::Check() {
    if (Engine::LineRenderer* line = FindLineRenderer()) {
        line->textureMode = Engine::LineTextureMode::Tile;
        line->useWorldSpace = true;
    }
}

void Edge::Modify() {
    Engine::Transform* t = transform();
    if (!t) return;
    // Taken before the edge moves to its parent's origin. Adding it to the children keeps them in
    // place, provided the edge has no rotation or scale of its own.
    const Vector3 offset = t->localPosition();
    t->SetLocalPosition({});
    for (Engine::Transform* child : t->Children()) child->SetLocalPosition(child->localPosition() + offset);
    if (Engine::LineRenderer* line = FindLineRenderer()) line->useWorldSpace = false;
}

void Edge::ReviewEdge() {
    Engine::LineRenderer* line = FindLineRenderer();
    if (!line || !Traceable()) return;
    line->startWidth = widthOfThisLine;
    line->endWidth = widthOfThisLine;
    // Shows the whole curve from the left at its unscaled width, without changing progress;
    // DeleteReviewEdge removes it.
    WriteLine(true, pointCount, nullptr, false);
}

void Edge::DeleteReviewEdge() {
    ClearEdge();
}

}  // namespace Ostrel::Core
