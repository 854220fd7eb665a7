/*
 * Splits a point's offset from a chord's start into parts along and across the chord, then turns
 * those parts into a rank.
 */
#include "gameplay/level/ChordMeasure.h"

#include <algorithm>
#include <cmath>

namespace Ostrel::Core {
namespace {

constexpr float kRad2Deg = static_cast<float>(180.0 / 3.14159265358979323846);
constexpr float kDeg2Rad = static_cast<float>(3.14159265358979323846 / 180.0);

}  // namespace

ChordMeasure MeasureChord(Engine::Vector3 point, Engine::Vector3 start, Engine::Vector3 end) {
    const float ax = point.x - start.x;
    const float ay = point.y - start.y;
    const float lx = end.x - start.x;
    const float ly = end.y - start.y;
    const float lengthA = std::sqrt(ax * ax + ay * ay);
    const float lengthL = std::sqrt(lx * lx + ly * ly);
    const float denominator = lengthA * lengthL;
    ChordMeasure m;
    // Below the limit the angle stays 0, so a point on the start or a chord without length avoids
    // a division by zero.
    if (!(denominator < 1e-15f)) {
        float cosine = std::clamp((ax * lx + ay * ly) / denominator, -1.0f, 1.0f);
        m.angle = std::acos(cosine) * kRad2Deg;
        // The cross product gives the side: for a chord from (0,0) to (4,0), the point (3,1) gives
        // 4, so the angle stays positive, with along 3 and across 1.
        if (!(ay * lx - ax * ly >= 0.0f)) m.angle = -m.angle;
    }
    m.line = (end - start).Magnitude();
    m.reach = (point - start).Magnitude();
    const float radians = m.angle * kDeg2Rad;
    m.along = m.reach * std::cos(radians);
    m.across = m.reach * std::sin(radians);
    return m;
}

// On a chord of length 4, along 6 gives {false, 2} whatever the distance across.
OStruct::EdgeCompareStruct RankByChord(const ChordMeasure& m) {
    if (m.along < 0.0f) return {false, -m.along, 0.0f};
    if (m.along > m.line) return {false, m.along - m.line, 0.0f};
    return {true, std::fabs(m.across), 0.0f};
}

}  // namespace Ostrel::Core
