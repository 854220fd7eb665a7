#pragma once

namespace Ostrel::OStruct {

// Result of ranking an edge against the finger (the chord test fills it).
struct EdgeCompareStruct {
    bool isInEdge = false;
    float value = 0;
    float closetPoint = 0;

    EdgeCompareStruct() = default;
    EdgeCompareStruct(bool isInEdge_, float value_, float closetPoint_)
        : isInEdge(isInEdge_), value(value_), closetPoint(closetPoint_) {}

    // True when this record ranks before `other`; ties rank neither first.
    bool Compare(const EdgeCompareStruct& other) const {
        if (closetPoint != other.closetPoint) return closetPoint < other.closetPoint;
        if (isInEdge != other.isInEdge) return isInEdge;
        return value < other.value;
    }
    bool CompareStraight(const EdgeCompareStruct& other) const {
        if (isInEdge != other.isInEdge) return isInEdge;
        return value < other.value;
    }
};

}  // namespace Ostrel::OStruct
