#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Rect.h"

namespace Engine {

class DrawList;

// Where the picture of one draw list can differ from the picture of the list before it, so that a
// target that keeps its pixels between frames (the software window) redraws only there: an idle
// screen with one moving particle repaints the particle's corner, not the whole window.
//
// Items are compared by their digests, in drawing order. The items the two lists share, in the
// same order, draw the same pixels everywhere the others do not reach; so the areas are the
// boxes of the items that came, went or changed, old and new, merged into a few boxes that do not
// overlap (each pixel is redrawn once, blending included).
class DrawDamage {
public:
    static constexpr int kMaxAreas = 4;

    // Compares `list` with the list last given and remembers it. True: the target needs redrawing
    // only in `areas` (none when nothing changed). False: the whole target must be drawn (the
    // first list, one after Invalidate, a new size or a new set of passes, or a change over most of
    // the target).
    bool Compare(const DrawList& list, std::vector<Rect>& areas);
    // The target's pixels are lost (a resize, an expose): the next list is drawn whole.
    void Invalidate() { valid_ = false; }

private:
    struct Entry {
        uint64_t hash;
        Rect bounds;
        // A small mesh (a few particles) also keeps the box of each pair of its triangles, so that
        // when it changes only the pieces are redrawn, not the box round all of them.
        uint32_t firstPiece = 0, pieceCount = 0;
    };
    void AddArea(Rect r, std::vector<Rect>& areas) const;
    void AddEntry(const Entry& e, const std::vector<Rect>& pieces, std::vector<Rect>& areas) const;

    bool valid_ = false;
    int width_ = 0, height_ = 0;
    uint64_t passes_ = 0;
    std::vector<Entry> last_, now_;
    std::vector<Rect> lastPieces_, nowPieces_;
    std::vector<uint16_t> table_;  // the common-order table of the part that differs
};

}  // namespace Engine
