#pragma once

namespace Ostrel::OStruct {

// Result of testing the finger against one segment of an edge.
struct EdgeTwoCompareStruct {
    bool isInEdge = false;
    float cd = 0;  // distance across the segment
    float ck = 0;  // along the segment when inside; how far beyond the nearer end otherwise

    EdgeTwoCompareStruct() = default;
    EdgeTwoCompareStruct(bool isInEdge_, float cd_, float ck_) : isInEdge(isInEdge_), cd(cd_), ck(ck_) {}

    // True when this result ranks before `other`: inside first, then the nearer line or end.
    bool Compare(const EdgeTwoCompareStruct& other) const {
        if (isInEdge != other.isInEdge) return isInEdge;
        return isInEdge ? cd < other.cd : ck < other.ck;
    }
};

}  // namespace Ostrel::OStruct
