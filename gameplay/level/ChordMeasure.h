#pragma once

#include "engine/base/Vector3.h"
#include "gameplay/level/EdgeCompareStruct.h"

namespace Ostrel::Core {

// A point against the straight line from `start` to `end`, in the plane: the signed angle at
// `start` in degrees, the line's length, the point's distance from `start`, and its components
// along and across the line. The angle's round trip through degrees is part of the arithmetic
// the game's rankings rely on, so near-ties fall the same way everywhere.
struct ChordMeasure {
    float angle = 0;
    float line = 0;
    float reach = 0;
    float along = 0;
    float across = 0;
};
ChordMeasure MeasureChord(Engine::Vector3 point, Engine::Vector3 start, Engine::Vector3 end);

// The challenge draw field's rank of an edge for a finger, by its chord: within the chord's span
// {true, distance across}, before it {false, distance before start}, past it {false, distance
// past end}. Ranked with EdgeCompareStruct::CompareStraight.
OStruct::EdgeCompareStruct RankByChord(const ChordMeasure& m);

}  // namespace Ostrel::Core
