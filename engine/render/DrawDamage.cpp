/*
 * Finds the areas to redraw by comparing the new list's entries with those kept from the last
 * call. Compare hashes the passes, makes an entry per item, and swaps the new entries in for the
 * old. It then trims the equal start and end, and matches what is left in the middle in order.
 * Entries without a match go through AddEntry to AddArea, which merges their boxes into at most
 * kMaxAreas that don't overlap.
 */
#include "engine/render/DrawDamage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/DrawList.h"

namespace Engine {
namespace {
// Beyond this many cells the middle of the two lists is taken as changed whole.
constexpr size_t kMaxTable = 1 << 16;

Rect Union(const Rect& a, const Rect& b) {
    return Rect::MinMaxRect(std::min(a.xMin(), b.xMin()), std::min(a.yMin(), b.yMin()),
                            std::max(a.xMax(), b.xMax()), std::max(a.yMax(), b.yMax()));
}
float Area(const Rect& r) {
    return r.width * r.height;
}
bool Empty(const Rect& r) {
    return r.width <= 0 || r.height <= 0;
}

// Each step depends on the hash so far, so the same words in another order give another result.
uint64_t Mix(uint64_t h, uint64_t w) {
    h ^= w * 0x9E3779B97F4A7C15ull;
    return ((h << 31) | (h >> 33)) * 0xC2B2AE3D27D4EB4Full;
}
uint64_t Bits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, 4);
    return b;
}
}  // namespace

namespace {
// Meshes of at most this many triangles are followed piece by piece.
constexpr uint32_t kMaxPieceTriangles = 16;

// The boxes of each pair of triangles of item `i`, in whole pixels and one more each side, within
// the item's own box.
void AddPieces(const DrawList& list, uint32_t i, const Rect& bounds, std::vector<Rect>& out) {
    const DrawItem& item = list.Items()[i];
    const DrawVertex* v = list.Vertices() + item.firstVertex;
    const uint32_t* idx = list.Indices() + item.firstIndex;
    // Six indices are two triangles. An odd count leaves a last piece of one: 9 indices give the
    // pieces 0 to 5 and 6 to 8.
    for (uint32_t t = 0; t + 2 < item.indexCount; t += 6) {
        const uint32_t end = std::min(item.indexCount, t + 6);
        float x0 = v[idx[t]].x, x1 = x0, y0 = v[idx[t]].y, y1 = y0;
        for (uint32_t k = t; k < end; ++k) {
            const DrawVertex& p = v[idx[k]];
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        // A span of 10.2 to 20.6 becomes 9 to 22 before it is cut to the item's box.
        x0 = std::max(std::floor(x0) - 1, bounds.xMin()), y0 = std::max(std::floor(y0) - 1, bounds.yMin());
        x1 = std::min(std::ceil(x1) + 1, bounds.xMax()), y1 = std::min(std::ceil(y1) + 1, bounds.yMax());
        // A pair outside the box still adds an empty rect, which AddArea drops. Were it skipped,
        // an item could end with pieceCount 0 and AddEntry would use its whole box.
        out.push_back(x1 > x0 && y1 > y0 ? Rect::MinMaxRect(x0, y0, x1, y1) : Rect{});
    }
}
}  // namespace

void DrawDamage::AddEntry(const Entry& e, const std::vector<Rect>& pieces, std::vector<Rect>& areas) const {
    if (e.pieceCount == 0) return AddArea(e.bounds, areas);
    for (uint32_t k = 0; k < e.pieceCount; ++k) AddArea(pieces[e.firstPiece + k], areas);
}

void DrawDamage::AddArea(Rect r, std::vector<Rect>& areas) const {
    if (Empty(r)) return;
    // Merged with whatever it overlaps, until the areas are apart again.
    for (size_t i = 0; i < areas.size();) {
        // Once r has grown it may reach areas already passed, so the search starts over. Each
        // merge removes an area, so this ends.
        if (areas[i].Overlaps(r)) {
            r = Union(r, areas[i]);
            areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    areas.push_back(r);
    if (areas.size() <= static_cast<size_t>(kMaxAreas)) return;
    // Too many: the two whose union adds least become one (and may overlap others in turn).
    size_t bi = 0, bj = 1;
    float best = -1;
    for (size_t i = 0; i < areas.size(); ++i)
        for (size_t j = i + 1; j < areas.size(); ++j) {
            // The extra pixels a merge would redraw. Two 10x10 boxes side by side with a gap of 10
            // have a union of 300, so the cost is 100.
            const float cost = Area(Union(areas[i], areas[j])) - Area(areas[i]) - Area(areas[j]);
            if (best < 0 || cost < best) best = cost, bi = i, bj = j;
        }
    Rect merged = Union(areas[bi], areas[bj]);
    // bj is the larger index and goes first; erasing bi first would shift it.
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bj));
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bi));
    // Five areas less two leaves three, so this call ends with at most four and doesn't merge by
    // cost again.
    AddArea(merged, areas);
}

bool DrawDamage::Compare(const DrawList& list, std::vector<Rect>& areas) {
    areas.clear();
    uint64_t passes = 0x51ED2701u;
    now_.clear();
    nowPieces_.clear();
    for (size_t p = 0; p < list.Passes().size(); ++p) {
        const DrawPass& pass = list.Passes()[p];
        passes = Mix(passes, Bits(pass.viewport.x) << 32 | Bits(pass.viewport.y));
        passes = Mix(passes, Bits(pass.viewport.width) << 32 | Bits(pass.viewport.height));
        passes = Mix(passes, pass.clearColor);
        // The colour counts only when the pass clears, so changing an unused one doesn't force a
        // full redraw.
        if (pass.clearColor) {
            passes = Mix(passes, Bits(pass.clear.r) << 32 | Bits(pass.clear.g));
            passes = Mix(passes, Bits(pass.clear.b) << 32 | Bits(pass.clear.a));
        }
        for (uint32_t i = pass.firstItem; i < pass.firstItem + pass.itemCount; ++i) {
            // The pass index is part of the hash, so an item that moves to another pass counts as
            // changed.
            Entry e{Mix(list.ItemHash(i), p), list.ItemBounds(i)};
            const DrawItem& item = list.Items()[i];
            // A single triangle is left out, since its one piece would be no better than the
            // item's box.
            if (item.indexCount > 3 && item.indexCount <= 3 * kMaxPieceTriangles && e.bounds.width > 0) {
                e.firstPiece = static_cast<uint32_t>(nowPieces_.size());
                AddPieces(list, i, e.bounds, nowPieces_);
                e.pieceCount = static_cast<uint32_t>(nowPieces_.size()) - e.firstPiece;
            }
            now_.push_back(e);
        }
    }
    // Must be worked out before the members below are overwritten. The new list is stored even
    // when this is false, so the next call has something to compare with.
    const bool comparable = valid_ && list.width() == width_ && list.height() == height_ && passes == passes_;
    valid_ = true;
    width_ = list.width();
    height_ = list.height();
    passes_ = passes;
    last_.swap(now_);
    lastPieces_.swap(nowPieces_);
    if (!comparable) return false;
    const std::vector<Entry>& was = now_;  // swapped: the list before
    const std::vector<Entry>& is = last_;
    const std::vector<Rect>& wasPieces = nowPieces_;
    const std::vector<Rect>& isPieces = lastPieces_;

    size_t head = 0;
    while (head < was.size() && head < is.size() && was[head].hash == is[head].hash) ++head;
    size_t tail = 0;
    // The tail may not reach into the head, or an item would be counted twice: with A A A before
    // and A A now, head is 2, tail 0, and one old item is left over.
    while (tail < was.size() - head && tail < is.size() - head &&
           was[was.size() - 1 - tail].hash == is[is.size() - 1 - tail].hash)
        ++tail;
    const size_t n = was.size() - head - tail, m = is.size() - head - tail;
    auto oldAt = [&](size_t i) -> const Entry& { return was[head + i]; };
    auto newAt = [&](size_t j) -> const Entry& { return is[head + j]; };
    // The limit also keeps the counts within uint16_t: the shorter side can have at most 255
    // items.
    if (n > 0 && m > 0 && (n + 1) * (m + 1) <= kMaxTable) {
        // The longest run of shared items in order: table_(i, j) for the suffixes from i and j.
        const size_t w = m + 1;
        table_.assign((n + 1) * w, 0);
        // Filled from the end, because a cell needs the row below and the cell to its right. The
        // extra row and column stay zero for the empty suffixes.
        for (size_t i = n; i-- > 0;)
            for (size_t j = m; j-- > 0;)
                table_[i * w + j] = oldAt(i).hash == newAt(j).hash
                                        ? static_cast<uint16_t>(table_[(i + 1) * w + j + 1] + 1)
                                        : std::max(table_[(i + 1) * w + j], table_[i * w + j + 1]);
        size_t i = 0, j = 0;
        // Skips on the side that leaves the longer shared run. For old B C and new C D, skipping B
        // keeps a run of 1 and skipping C keeps 0, so B is added, C is matched, and D is added by
        // the last loop.
        while (i < n && j < m) {
            if (oldAt(i).hash == newAt(j).hash) {
                ++i, ++j;
            } else if (table_[(i + 1) * w + j] >= table_[i * w + j + 1]) {
                AddEntry(oldAt(i++), wasPieces, areas);
            } else {
                AddEntry(newAt(j++), isPieces, areas);
            }
        }
        for (; i < n; ++i) AddEntry(oldAt(i), wasPieces, areas);
        for (; j < m; ++j) AddEntry(newAt(j), isPieces, areas);
    } else {
        for (size_t i = 0; i < n; ++i) AddEntry(oldAt(i), wasPieces, areas);
        for (size_t j = 0; j < m; ++j) AddEntry(newAt(j), isPieces, areas);
    }
    float covered = 0;
    for (const Rect& r : areas) covered += Area(r);
    // The areas don't overlap, so their sum is the true number of pixels. Above 60 percent, 311040
    // of 540x960, the whole target is drawn instead.
    if (covered > 0.6f * static_cast<float>(width_) * static_cast<float>(height_)) {
        areas.clear();
        return false;
    }
    return true;
}

}  // namespace Engine
